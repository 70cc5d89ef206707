#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include "platform/render/Texture.h"

namespace hh {

bool Screenshot::WritePng(const Texture& image, const std::filesystem::path& file,
                          std::string& error) {
    if (image.format() != TextureFormat::RGBA8) {
        error = "only RGBA pictures can be written as PNG ('" + file.string() + "')";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const int ok = stbi_write_png(file.string().c_str(), image.width(), image.height(), 4,
                                  image.pixels().data(), image.width() * 4);
    if (!ok) {
        error = "cannot write the PNG file '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace hh
