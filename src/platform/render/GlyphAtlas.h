#pragma once
// GlyphAtlas: signed distance glyph images packed into one single-channel texture, rendered on
// first use at a fixed base size and scaled for every text size. When the texture is full it
// grows (up to 4096 pixels high), then starts over empty. Needs no graphics context.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace hh {

class Font;

class GlyphAtlas {
public:
    static constexpr float kBaseSize = 48.f;  // em size the glyphs are rendered at, pixels
    static constexpr int kPadding = 6;        // distance range around each glyph, pixels

    struct Glyph {
        // Pixel rectangle in the atlas (top-left origin); zero size for blank glyphs.
        int x = 0, y = 0, width = 0, height = 0;
        // From the pen position to the image's top-left at kBaseSize, pixels, y down.
        glm::vec2 offset{0.f};
    };

    explicit GlyphAtlas(int width = 1024, int height = 512);

    // The glyph of `font` (not its fallbacks) for the codepoint, rendered now if new.
    const Glyph& Get(const Font& font, char32_t codepoint);
    // Renders these glyphs' images ahead of their first Get, each in the font of `font`'s
    // chain that has it (Font::PrepareSdf); any atlas then only packs them. Any thread.
    static void Prepare(const Font& font, std::u32string_view codepoints);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }
    // Changes whenever the atlas starts over, so laid-out texts must be rebuilt.
    int generation() const { return generation_; }

private:
    bool Place(int w, int h, int& x, int& y);
    void StartOver();

    std::shared_ptr<Texture> texture_;
    std::unordered_map<uint64_t, Glyph> glyphs_;  // key: font id << 32 | codepoint
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int generation_ = 0;
};

}  // namespace hh
