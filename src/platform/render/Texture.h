#pragma once
// Texture: an image as plain pixel data, top row first. Needs no graphics context; a renderer
// uploads it lazily when its version changes. Loaded from PNG (or JPEG) files with
// Resources::Load<Texture>("Icon/Gold") once the render loaders are registered.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace hh {

enum class TextureFormat { RGBA8, R8 };
enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear };

class Texture {
public:
    // A width x height texture filled with `fill` (R8 textures keep the red channel).
    Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::RGBA8,
            Color fill = Color::White());

    // Decodes an image file into RGBA8; on failure returns null and sets error (naming the
    // file). The name is the file's stem.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file,
                                             std::string* error = nullptr);
    // Decodes an image held in memory (PNG, JPEG, ...).
    static std::shared_ptr<Texture> Decode(const void* data, size_t size, std::string name,
                                           std::string* error = nullptr);
    // A 1 x 1 white texture shared by everyone (do not modify it).
    static std::shared_ptr<const Texture> White();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }

    TextureWrap wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap);
    TextureFilter filter() const { return filter_; }
    void SetFilter(TextureFilter filter);

    // Rows top first, width * bytesPerPixel bytes each.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // x from the left, y from the top; coordinates must be inside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Copies a block of rows (w * bytesPerPixel bytes each) into the texture at (x, y).
    void WriteBlock(int x, int y, int w, int h, const uint8_t* rows);
    // Changes the size; old pixels are kept where they fit, new ones are zero.
    void Resize(int width, int height);

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

private:
    size_t Offset(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    TextureWrap wrap_ = TextureWrap::Repeat;
    TextureFilter filter_ = TextureFilter::Bilinear;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};

}  // namespace hh
