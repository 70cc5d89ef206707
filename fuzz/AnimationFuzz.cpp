// The animation reader: the same text as a controller and as a clip.

#include "FuzzTarget.h"
#include "RejectingRead.h"
#include "platform/animation/AnimationDataReader.h"

HH_FUZZ_TARGET(animation) {
    hh::fuzz::Quiet();
    std::string_view text = hh::fuzz::Text(data, size);
    hh::fuzz::RejectingRead(
        [&] { hh::AnimationDataReader::ReadController(text, "Animation/Fuzz.json"); });
    hh::fuzz::RejectingRead(
        [&] { hh::AnimationDataReader::ReadClip(text, "Animation/Fuzz.json", "Fuzz"); });
    return 0;
}
