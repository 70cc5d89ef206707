#pragma once
// AudioClip: a sound loaded from a WAV or Ogg Vorbis file. The clip keeps the encoded bytes
// (the device backend decodes them when the clip is prepared, or else on its first play) and
// knows its length, so the silent backend can tell when a play ends on game time.
//
// Resources::Load<AudioClip>("Sound/name") finds "name.wav" or else "name.ogg" below the assets
// folder; the clip's name is the file name without its extension.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hh {

class AudioClip {
public:
    enum class Encoding { Wav, OggVorbis };

    struct Format {
        Encoding encoding = Encoding::Wav;
        int frequency = 0;  // samples per second per channel
        int channels = 0;
        long long frames = 0;  // samples per channel
    };

    // Throws std::runtime_error naming the clip when the bytes are not a readable WAV or Ogg
    // Vorbis stream.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    // The name is the file's stem. Throws std::runtime_error naming the file.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    // A silent 16-bit WAV clip of the given length, for tests and placeholders.
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds,
                                             int frequency = 22050);

    AudioClip(std::string name, Format format, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const;
    int frequency() const { return format_.frequency; }
    int channels() const { return format_.channels; }
    long long samples() const { return format_.frames; }
    Encoding encoding() const { return format_.encoding; }
    const std::vector<std::uint8_t>& encodedBytes() const { return bytes_; }
    // Unique among the clips of this run; backends key their decoded data by it.
    std::uint64_t id() const { return id_; }

    // Makes Resources load clips; runs once at start-up, calling it again is harmless.
    static void RegisterLoader();

private:
    std::string name_;
    Format format_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t id_;
};

}  // namespace hh
