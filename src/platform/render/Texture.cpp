/*
 * Holds an image as tightly packed bytes, made from a fill colour or decoded from a file or
 * memory, and lets it be edited in place. LoadFile reads the bytes and passes them to Decode,
 * which builds the texture through the constructor. Changes to pixels, size, wrap or filter raise
 * version_, while id_ stays the same, so a holder of both numbers can tell that its copy is out of
 * date.
 */
#include "platform/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstring>

#include "platform/resources/Resources.h"

namespace hh {
namespace {

// Atomic, so textures made on several threads get different ids; counting starts at 1.
uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Clamping comes first so the cast can't wrap: 1.2 gives 255, and 0.5 rounds from 127.5 to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

Texture::Texture(std::string name, int width, int height, TextureFormat format, Color fill)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      id_(NextTextureId()) {
    const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    const size_t bpp = static_cast<size_t>(bytesPerPixel());
    pixels_.resize(static_cast<size_t>(width_) * height_ * bpp);
    // With four bytes per pixel this cycles through r, g, b, a; with one it repeats red.
    for (size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = rgba[i % bpp];
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::string readError;
    const std::optional<std::string> bytes = Resources::ReadFile(file, readError);
    if (!bytes) {
        if (error)
            *error = Resources::CannotRead(file, readError);
        return nullptr;
    }
    std::string decodeError;
    auto texture = Decode(bytes->data(), bytes->size(), file.stem().string(), &decodeError);
    // Decode knows no path, so its message goes to a local string and gets the file name put in
    // front.
    if (!texture && error)
        *error = "'" + file.string() + "': " + decodeError;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(const void* data, size_t size, std::string name,
                                         std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which makes the buffer w * h * 4 bytes,
    // the same as the default-format texture the memcpy below fills.
    stbi_uc* decoded = stbi_load_from_memory(static_cast<const stbi_uc*>(data),
                                             static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded) {
        if (error)
            *error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(name), w, h);
    std::memcpy(texture->pixels_.data(), decoded, texture->pixels_.size());
    stbi_image_free(decoded);
    return texture;
}

std::shared_ptr<const Texture> Texture::White() {
    static const auto white = std::make_shared<const Texture>("White", 1, 1);
    return white;
}

void Texture::SetWrap(TextureWrap wrap) {
    wrap_ = wrap;
    ++version_;
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    ++version_;
}

// Widened to size_t before multiplying, so large images don't overflow int. In RGBA8 at width 4,
// pixel (2, 1) is at (4 + 2) * 4 = 24.
size_t Texture::Offset(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
}

Color Texture::GetPixel(int x, int y) const {
    const uint8_t* p = pixels_.data() + Offset(x, y);
    if (format_ == TextureFormat::R8)
        return {p[0] / 255.f, 0.f, 0.f, 1.f};
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    uint8_t* p = pixels_.data() + Offset(x, y);
    p[0] = ToByte(c.r);
    if (format_ == TextureFormat::RGBA8) {
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    ++version_;
}

// `rows` must be in this texture's format with no padding between rows. Copying goes row by row
// because rows in the texture lie width_ pixels apart, not w.
void Texture::WriteBlock(int x, int y, int w, int h, const uint8_t* rows) {
    assert(x >= 0 && y >= 0 && x + w <= width_ && y + h <= height_);
    const size_t rowBytes = static_cast<size_t>(w) * bytesPerPixel();
    for (int r = 0; r < h; ++r)
        std::memcpy(pixels_.data() + Offset(x, y + r), rows + r * rowBytes, rowBytes);
    ++version_;
}

void Texture::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<uint8_t> resized(static_cast<size_t>(width) * height * bytesPerPixel(), 0);
    const size_t keep = static_cast<size_t>(std::min(width, width_)) * bytesPerPixel();
    for (int y = 0; y < std::min(height, height_); ++y) {
        // Offset still uses the old width_ here, so the size members may change only after this
        // loop. Going from 4 x 4 to 6 x 2 in RGBA8 copies 16 bytes for each of two rows.
        std::memcpy(resized.data() + static_cast<size_t>(y) * width * bytesPerPixel(),
                    pixels_.data() + Offset(0, y), keep);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace hh
