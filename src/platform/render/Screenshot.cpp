#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/render/Texture.h"

namespace hh {
namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

// The picture is encoded in memory and then written and closed with every step checked, so a
// full disk or a missing folder is an error, never a file of 0 bytes reported as written.
// Folders are not created: the caller names a place that exists.
bool Screenshot::WritePng(const Texture& image, const std::filesystem::path& file,
                          std::string& error) {
    if (image.format() != TextureFormat::RGBA8) {
        error = "only RGBA pictures can be written as PNG ('" + file.string() + "')";
        return false;
    }
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(Append, &png, image.width(), image.height(), 4,
                                image.pixels().data(), image.width() * 4)) {
        error = "cannot encode the PNG file '" + file.string() + "'";
        return false;
    }
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (out == nullptr) {
        error = "cannot write the PNG file '" + file.string() + "': " + std::strerror(errno);
        return false;
    }
    const bool written =
        std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        error = "cannot write the PNG file '" + file.string() +
                "': " + std::strerror(written ? errno : writeErrno);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored))
            std::filesystem::remove(file, ignored);  // no half picture is left behind
        return false;
    }
    return true;
}

}  // namespace hh
