/*
 * Works out the encoding, channels, sample rate and length of a sound from its bytes. Read picks
 * the parser from the leading tags, not from a file name; ReadWav measures the chunks that
 * FindChunks located, and ReadOgg asks stb_vorbis. A failure returns false with a message in error
 * and leaves format untouched.
 */
#include "platform/audio/ClipFormatReader.h"

// WAV: walk the RIFF chunks for "fmt " and "data" (and "fact", which compressed encodings use
// to state their length). Ogg: stb_vorbis reads the headers and the last page for the length.

#include <cstring>
#include <optional>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace hh {
namespace {

// Little-endian read without a bounds check, so callers make sure that 4 bytes exist from at
// onwards. The casts keep a high top byte from shifting into the sign bit of an int.
std::uint32_t U32(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Input too short to hold the tag counts as no match, so tiny files end at the error message in
// Read.
bool HasTag(std::span<const std::uint8_t> b, size_t at, const char* tag) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

struct WavChunks {
    std::optional<size_t> fmt;
    // The size the chunk claims, which may reach past the end of the bytes.
    size_t fmtSize = 0;
    std::optional<std::uint32_t> dataSize;
    std::optional<std::uint32_t> factFrames;
};

WavChunks FindChunks(std::span<const std::uint8_t> b) {
    WavChunks found;
    // Skips "RIFF", the 4-byte size and "WAVE".
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (HasTag(b, at, "fmt ")) {
            found.fmt = body;
            found.fmtSize = size;
        } else if (HasTag(b, at, "data")) {
            // Streams written without knowing their length say 0 or too much: use what is there.
            size_t available = b.size() - body;
            // With 1000 bytes left, a stated size of 0 or 4294967295 gives 1000, and 600 gives
            // 600.
            found.dataSize =
                static_cast<std::uint32_t>(size == 0 || size > available ? available : size);
        } else if (HasTag(b, at, "fact") && size >= 4 && body + 4 <= b.size()) {
            found.factFrames = U32(b, body);
        }
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return found;
}

}  // namespace

bool ClipFormatReader::Read(std::span<const std::uint8_t> bytes, AudioClip::Format& format,
                            std::string& error) {
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE"))
        return ReadWav(bytes, format, error);
    if (HasTag(bytes, 0, "OggS"))
        return ReadOgg(bytes, format, error);
    error = bytes.empty() ? "the file is empty" : "not a WAV or Ogg Vorbis file";
    return false;
}

bool ClipFormatReader::ReadWav(std::span<const std::uint8_t> b, AudioClip::Format& format,
                               std::string& error) {
    WavChunks chunks = FindChunks(b);
    // The fields read below lie in the first 14 bytes of the chunk, so having 16 keeps U16 and U32
    // in bounds.
    if (!chunks.fmt || chunks.fmtSize < 16 || *chunks.fmt + 16 > b.size()) {
        error = "WAV file without a format chunk";
        return false;
    }
    if (!chunks.dataSize) {
        error = "WAV file without a data chunk";
        return false;
    }
    size_t fmt = *chunks.fmt;
    int channels = U16(b, fmt + 2);
    std::uint32_t rate = U32(b, fmt + 4);
    std::uint16_t blockAlign = U16(b, fmt + 12);
    // A zero block size would divide by zero below, and a zero rate would leave the clip without a
    // length.
    if (channels == 0 || rate == 0 || blockAlign == 0) {
        error = "WAV format chunk with zero channels, rate or block size";
        return false;
    }
    std::uint16_t tag = U16(b, fmt);
    bool plain = tag == 1 /*PCM*/ || tag == 3 /*float*/ || tag == 0xFFFE /*extensible*/;
    format.encoding = AudioClip::Encoding::Wav;
    format.frequency = static_cast<int>(rate);
    format.channels = channels;
    // 16-bit stereo has 4-byte blocks, so 176400 data bytes are 44100 frames. A compressed block
    // can hold many samples, so there the count from the fact chunk is preferred.
    format.frames =
        (!plain && chunks.factFrames) ? *chunks.factFrames : *chunks.dataSize / blockAlign;
    return true;
}

bool ClipFormatReader::ReadOgg(std::span<const std::uint8_t> b, AudioClip::Format& format,
                               std::string& error) {
    int code = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(b.data(), static_cast<int>(b.size()), &code, nullptr);
    if (vorbis == nullptr) {
        error = "not a readable Ogg Vorbis stream (stb_vorbis error " + std::to_string(code) + ")";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis);
    // info is a copy and stays usable after the close, but the length has to be read before it.
    stb_vorbis_close(vorbis);
    if (info.sample_rate == 0 || info.channels <= 0) {
        error = "Ogg Vorbis stream with zero channels or rate";
        return false;
    }
    format.encoding = AudioClip::Encoding::OggVorbis;
    format.frequency = static_cast<int>(info.sample_rate);
    format.channels = info.channels;
    format.frames = frames;
    return true;
}

}  // namespace hh
