#pragma once
// Reads the format and length of an encoded clip without decoding its samples.

#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace hh {

class ClipFormatReader {
public:
    // Fills format and returns true, or returns false with a reason in error.
    static bool Read(std::span<const std::uint8_t> bytes, AudioClip::Format& format,
                     std::string& error);

private:
    static bool ReadWav(std::span<const std::uint8_t> bytes, AudioClip::Format& format,
                        std::string& error);
    static bool ReadOgg(std::span<const std::uint8_t> bytes, AudioClip::Format& format,
                        std::string& error);
};

}  // namespace hh
