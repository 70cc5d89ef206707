#include "platform/log/Misuse.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/Debug.h"

namespace hh {

void ReportMisuse(std::string_view sentence, const char* file, int line) {
    Debug::LogError(sentence);
#ifdef NDEBUG
    (void)file;
    (void)line;
#else
    // The console may be off (tests turn it off): an assertion always says why it stopped.
    std::fprintf(stderr, "%s:%d: misuse of an engine interface: %.*s\n", file, line,
                 static_cast<int>(sentence.size()), sentence.data());
    std::abort();
#endif
}

}  // namespace hh
