// The material reader.

#include "FuzzTarget.h"
#include "RejectingRead.h"
#include "platform/render/MaterialLoader.h"

HH_FUZZ_TARGET(material) {
    hh::fuzz::Quiet();
    hh::fuzz::RejectingRead([&] {
        hh::MaterialLoader::FromJson(hh::fuzz::Text(data, size), "Material/Fuzz.json", "Fuzz");
    });
    // Rejected input returns 0 too, so libFuzzer may keep it in the corpus; -1 would bar it.
    return 0;
}
