/*
 * Builds clips from encoded bytes, files or generated silence. All three factories have
 * ClipFormatReader check the bytes and fill in the format before a clip exists, so a bad stream
 * throws and yields no clip. Silent writes a real WAV into memory and sends it through FromBytes
 * like any other.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

#include "platform/audio/ClipFormatReader.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

std::atomic<std::uint64_t> g_nextClipId{1};

// Lowest byte first, as WAV requires: 22050 (0x5622) becomes 22 56 00 00 in hex.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Mono 16-bit PCM WAV of silence.
std::vector<std::uint8_t> SilentWav(std::uint32_t frames, std::uint32_t frequency) {
    std::uint32_t dataSize = frames * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: one second at 22050 Hz has 44100
    // data bytes, so this is 44136 in a file of 44144.
    PutU32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, frequency);
    // Bytes per second; the two values after it are bytes per frame and bits per sample.
    PutU32(out, frequency * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataSize);
    out.resize(out.size() + dataSize, 0);
    return out;
}

// Registered while the program starts, so loading clips needs no set-up call.
const bool g_loaderRegistered = (AudioClip::RegisterLoader(), true);

}  // namespace

AudioClip::AudioClip(std::string name, Format format, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), format_(format), bytes_(std::move(bytes)), id_(g_nextClipId++) {}

// 33075 frames at 22050 Hz give 1.5 s; a format without a frequency gives 0 instead of dividing by
// it.
float AudioClip::length() const {
    return format_.frequency > 0
               ? static_cast<float>(static_cast<double>(format_.frames) / format_.frequency)
               : 0.f;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    Format format;
    std::string error;
    if (!ClipFormatReader::Read(bytes, format, error))
        throw std::runtime_error("audio clip '" + name + "': " + error);
    return std::make_shared<AudioClip>(std::move(name), format, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> read = Resources::ReadFile(file, error);
    if (!read)
        throw std::runtime_error(Resources::CannotRead(file, error));
    std::vector<std::uint8_t> bytes(read->begin(), read->end());
    Format format;
    // Repeats the check of FromBytes so that the message names the whole path rather than the
    // clip.
    if (!ClipFormatReader::Read(bytes, format, error))
        throw std::runtime_error("audio file '" + file.string() + "': " + error);
    return std::make_shared<AudioClip>(file.stem().string(), format, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int frequency) {
    // Adding 0.5 rounds to the nearest frame: 0.001 s at 22050 Hz is 22.05, so 22. Zero or
    // negative seconds give a clip with no frames.
    auto frames = static_cast<std::uint32_t>(seconds > 0.f ? seconds * frequency + 0.5f : 0.f);
    auto rate = static_cast<std::uint32_t>(frequency);
    return FromBytes(std::move(name), SilentWav(frames, rate));
}

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>(
        [](const std::filesystem::path& root, std::string_view path) -> std::shared_ptr<AudioClip> {
            auto file = Resources::FindFile(root, path, {".wav", ".ogg"});
            return file ? FromFile(*file) : nullptr;
        });
}

}  // namespace hh
