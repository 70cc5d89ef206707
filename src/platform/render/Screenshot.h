#pragma once
// Writes pictures (RGBA textures, top row first) as PNG files.

#include <filesystem>
#include <string>

namespace hh {

class Texture;

class Screenshot {
public:
    // False with error set (naming the file) when the file cannot be written.
    static bool WritePng(const Texture& image, const std::filesystem::path& file,
                         std::string& error);
};

}  // namespace hh
