// The clip header reader on WAV files. Ogg streams are handed to stb_vorbis, which is not
// ours to fuzz, so inputs that start like one are skipped.

#include <cstring>

#include "FuzzTarget.h"
#include "platform/audio/ClipFormatReader.h"

HH_FUZZ_TARGET(wav) {
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        return 0;
    hh::AudioClip::Format format;
    std::string error;
    hh::ClipFormatReader::Read({data, size}, format, error);
    return 0;
}
