// A recorded session's file, read as --replay reads it; what reads back is written and read
// again, and must give the same text.

#include <cstdlib>

#include "FuzzTarget.h"
#include "app/SessionRecord.h"

HH_FUZZ_TARGET(replay) {
    hh::fuzz::Quiet();
    std::string error;
    std::optional<hh::SessionRecord> record =
        hh::SessionRecord::Parse(std::string(hh::fuzz::Text(data, size)), "fuzz.rec", error);
    if (!record)
        return 0;
    const std::string text = record->Write();
    std::optional<hh::SessionRecord> again = hh::SessionRecord::Parse(text, "again.rec", error);
    if (!again || again->Write() != text)
        std::abort();  // a recording that does not survive its own writer
    return 0;
}
