// The mesh reader.

#include "FuzzTarget.h"
#include "RejectingRead.h"
#include "platform/render/MeshLoader.h"

HH_FUZZ_TARGET(mesh) {
    hh::fuzz::Quiet();
    // The view carries its length, as libFuzzer's data has no terminating zero.
    hh::fuzz::RejectingRead(
        [&] { hh::MeshLoader::FromJson(hh::fuzz::Text(data, size), "Mesh/Fuzz.json", "Fuzz"); });
    return 0;
}
