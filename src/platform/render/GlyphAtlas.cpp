/*
 * Caches glyph images in one texture: a lookup either hits the map or renders the glyph, finds
 * room for it on the current shelf, copies the pixels in and remembers the rectangle. When no room
 * is left, the map and the shelf position are reset together and the generation number goes up,
 * which tells holders of old rectangles to lay their text out again.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/log/Debug.h"
#include "platform/render/Font.h"

namespace hh {
namespace {

constexpr int kMaxHeight = 4096;
constexpr int kGap = 1;  // keeps bilinear filtering from bleeding between glyphs

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height)
    : texture_(std::make_shared<Texture>("GlyphAtlas", width, height, TextureFormat::R8,
                                         Color::Clear())) {
    texture_->SetWrap(TextureWrap::Clamp);
}

// The returned reference points into the map: it survives later insertions, but not a Get that
// starts the atlas over.
const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& font, char32_t codepoint) {
    const uint64_t key = (font.id() << 32) | static_cast<uint64_t>(codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;

    Font::GlyphImage image = font.RenderSdf(codepoint, kBaseSize, kPadding);
    Glyph glyph;
    glyph.offset = {image.xOffset, image.yOffset};
    // A blank glyph takes no room but is still cached below, so it is not rendered again.
    if (image.width > 0 && image.height > 0) {
        int x = 0, y = 0;
        if (!Place(image.width, image.height, x, y)) {
            StartOver();
            Place(image.width, image.height, x, y);
        }
        texture_->WriteBlock(x, y, image.width, image.height, image.pixels.data());
        glyph.x = x;
        glyph.y = y;
        glyph.width = image.width;
        glyph.height = image.height;
    }
    return glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Prepare(const Font& font, std::u32string_view codepoints) {
    std::map<const Font*, std::u32string> byFont;
    for (char32_t c : codepoints)
        byFont[&font.FontFor(c)] += c;
    for (const auto& [f, text] : byFont)
        f->PrepareSdf(text, kBaseSize, kPadding);
}

// Shelf packing: glyphs go left to right; a new shelf opens below the tallest of the row.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    const int width = texture_->width();
    if (w + kGap > width)
        return false;
    // At width 1024 with shelfX_ at 1000, a glyph 30 wide needs 1031 and so opens a new shelf.
    if (shelfX_ + w + kGap > width) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Only the height grows (512, 1024, 2048, 4096 by default), so pixel rectangles already handed
    // out keep their coordinates.
    while (shelfY_ + h + kGap > texture_->height()) {
        if (texture_->height() * 2 > kMaxHeight)
            return false;
        texture_->Resize(width, texture_->height() * 2);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::StartOver() {
    Debug::LogWarning("GlyphAtlas: full with " + std::to_string(glyphs_.size()) +
                      " glyphs, starting over");
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

}  // namespace hh
