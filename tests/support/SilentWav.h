#pragma once
// A tiny valid WAV file in memory, for tests that need a sound asset on disk.

#include <cstdint>
#include <string>

namespace hh::test {

inline void PutLittleEndian(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>(v >> (8 * i)));
}

// 0.1 s of 16-bit mono silence at 8 kHz.
inline std::string SilentWav() {
    const int frames = 800;
    std::string body = "WAVEfmt ";
    PutLittleEndian(body, 16, 4);     // format chunk size
    PutLittleEndian(body, 1, 2);      // PCM
    PutLittleEndian(body, 1, 2);      // mono
    PutLittleEndian(body, 8000, 4);   // sample rate
    PutLittleEndian(body, 16000, 4);  // byte rate
    PutLittleEndian(body, 2, 2);      // block align
    PutLittleEndian(body, 16, 2);     // bits per sample
    body += "data";
    PutLittleEndian(body, frames * 2, 4);
    body.append(frames * 2, '\0');
    std::string file = "RIFF";
    PutLittleEndian(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

}  // namespace hh::test
