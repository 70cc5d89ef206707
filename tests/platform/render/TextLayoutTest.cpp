/*
 * Follows text from bytes to glyph quads: UTF-8 is decoded to code points, these are broken into
 * lines that fit a rectangle, and each visible glyph becomes a quad placed by the alignment. Glyph
 * images come from an atlas that is filled on demand and grows when full. Expected widths are
 * measured with the loaded font instead of being written down, so the wrapping checks do not
 * depend on its exact metrics.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderResources.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the load, which needs a loader registered for fonts.
        RenderResources::RegisterLoaders();
        font_ = Resources::Load<Font>(RenderResources::kDefaultFont);
        ASSERT_TRUE(font_) << "the default font ships in assets/Fonts";
    }

    UiText Text(std::string s, Rect rect, UiTextAlign align = UiTextAlign::UpperLeft) {
        UiText t;
        t.text = std::move(s);
        t.rect = rect;
        t.fontSize = 32.f;
        t.align = align;
        return t;
    }

    // Box around all glyph quads.
    Rect Extent(const UiText& t) {
        std::vector<TextLayout::GlyphQuad> quads;
        TextLayout::Build(t, *font_, atlas_, quads);
        EXPECT_FALSE(quads.empty());
        // The corners start inverted, so the first quad sets both; an empty list would leave a
        // meaningless box, hence the check above.
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const auto& q : quads) {
            lo = glm::min(lo, q.min);
            hi = glm::max(hi, q.max);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    std::shared_ptr<Font> font_;
    GlyphAtlas atlas_;
};

TEST(TextLayoutUtf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // The last three inputs are malformed. A cut-off sequence gives one replacement character per
    // byte, and decoding resumes at the next byte: two lead-in bytes before x become two
    // replacements, and the x survives.
    const std::vector<Case> cases = {
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE8\xBD\xAC\xE7\x9B\x98", U"\u8F6C\u76D8"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},
        {"\x80x", U"\uFFFDx"},
        {"\xE8\xBDx", U"\uFFFD\uFFFDx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::DecodeUtf8(c.in), c.out) << c.in;
}

TEST_F(TextLayoutTest, WrapsWordsAtTheWidthAndKeepsLongWordsInside) {
    const std::u32string hello = U"hello";
    const float helloWidth = TextLayout::MeasureRun(hello, 0, hello.size(), *font_, 32.f);
    // Wide enough for one word but not for two, so the three words need three lines.
    UiText t = Text("hello world again", {0, 0, helloWidth + 40.f, 200});
    auto lines = TextLayout::BreakLines(TextLayout::DecodeUtf8(t.text), t, *font_);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines)
        EXPECT_LE(line.width, t.rect.width);

    t.wrap = false;
    EXPECT_EQ(TextLayout::BreakLines(TextLayout::DecodeUtf8(t.text), t, *font_).size(), 1u);

    // An empty line between two breaks counts as a line of its own: one, two, nothing, four.
    t = Text("one\ntwo\n\nfour", {0, 0, 1000, 200});
    EXPECT_EQ(TextLayout::BreakLines(TextLayout::DecodeUtf8(t.text), t, *font_).size(), 4u);

    // A word with no space to break at has to be split between letters.
    t = Text("abcdefghijklmnopqrstuvwxyz", {0, 0, helloWidth, 200});
    lines = TextLayout::BreakLines(TextLayout::DecodeUtf8(t.text), t, *font_);
    EXPECT_GT(lines.size(), 3u);
    size_t letters = 0;
    for (const auto& line : lines) {
        EXPECT_LE(line.width, t.rect.width);
        // Lines are half-open ranges, so the lengths add up to 26 only if no letter is lost or
        // repeated at a split.
        letters += line.end - line.begin;
    }
    EXPECT_EQ(letters, 26u);
}

TEST_F(TextLayoutTest, AlignsTheBlockInsideTheRect) {
    // The y axis points up: the rectangle spans 200 to 500, so upper text ends near 500 and lower
    // text starts near 200.
    const Rect rect{100, 200, 400, 300};
    Rect centred = Extent(Text("Gold 300", rect, UiTextAlign::MiddleCenter));
    EXPECT_NEAR(centred.center().x, rect.center().x, 4.f);
    EXPECT_NEAR(centred.center().y, rect.center().y, 12.f);

    Rect upperLeft = Extent(Text("Gold 300", rect, UiTextAlign::UpperLeft));
    EXPECT_NEAR(upperLeft.x, rect.x, GlyphAtlas::kPadding + 4.f);
    EXPECT_LE(upperLeft.yMax(), rect.yMax() + GlyphAtlas::kPadding);
    EXPECT_GT(upperLeft.yMax(), rect.yMax() - 40.f);

    Rect lowerRight = Extent(Text("Gold 300", rect, UiTextAlign::LowerRight));
    EXPECT_NEAR(lowerRight.xMax(), rect.xMax(), GlyphAtlas::kPadding + 4.f);
    EXPECT_LT(lowerRight.y, rect.y + 20.f);
}

TEST_F(TextLayoutTest, AtlasRendersEachGlyphOnceWithoutOverlaps) {
    std::vector<TextLayout::GlyphQuad> quads;
    TextLayout::Build(Text("aab ba", {0, 0, 500, 100}), *font_, atlas_, quads);
    EXPECT_EQ(quads.size(), 5u);  // the space has no image
    // The space adds no quad but is still cached, so a, b and the space make three glyphs.
    EXPECT_EQ(atlas_.glyphCount(), 3);

    // Many different glyphs in a small atlas: it grows instead of overlapping them.
    GlyphAtlas small(256, 64);
    for (char32_t c = 0x21; c < 0x7F; ++c)
        small.Get(*font_, c);
    std::vector<GlyphAtlas::Glyph> all;
    // Asks again once the atlas has its final size, so the places compared are those in force
    // after growing. Each glyph is copied out of the reference Get returns.
    for (char32_t c = 0x21; c < 0x7F; ++c) {
        const auto& g = small.Get(*font_, c);
        if (g.width > 0)
            all.push_back(g);
    }
    ASSERT_EQ(all.size(), 0x7Fu - 0x21u);
    EXPECT_GT(small.texture()->height(), 64);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_LE(all[i].x + all[i].width, small.texture()->width());
        EXPECT_LE(all[i].y + all[i].height, small.texture()->height());
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Two boxes are apart when one ends before the other begins on at least one axis;
            // touching edges are allowed.
            bool apart =
                all[i].x + all[i].width <= all[j].x || all[j].x + all[j].width <= all[i].x ||
                all[i].y + all[i].height <= all[j].y || all[j].y + all[j].height <= all[i].y;
            ASSERT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    // Growing does not count as a new generation.
    EXPECT_EQ(small.generation(), 0);
}

}  // namespace
}  // namespace hh
