// Glyph images prepared ahead (on other threads, while a scene loads) are the very images the
// glyph atlas would have rendered itself.

#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/render/GlyphAtlas.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

std::shared_ptr<Font> LoadDefaultFont() {
    std::string error;
    auto font = Font::LoadFile(Resources::Root() / "Fonts/DejaVuSans.ttf", &error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

void ExpectSameImage(const Font::GlyphImage& a, const Font::GlyphImage& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.xOffset, b.xOffset);
    EXPECT_EQ(a.yOffset, b.yOffset);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST(FontTest, GlyphsPreparedOnThreadsAreTheImagesRenderSdfMakes) {
    auto prepared = LoadDefaultFont();
    auto plain = LoadDefaultFont();
    ASSERT_TRUE(prepared && plain);
    const std::u32string text = U"Haunt & Hide 0123456789 é";
    // Four threads at once, overlapping halves, and RenderSdf meanwhile.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            prepared->PrepareSdf(text.substr(t % 2 ? 0 : text.size() / 2), GlyphAtlas::kBaseSize,
                                 GlyphAtlas::kPadding);
        });
    }
    const Font::GlyphImage during =
        prepared->RenderSdf(U'H', GlyphAtlas::kBaseSize, GlyphAtlas::kPadding);
    for (std::thread& thread : threads)
        thread.join();
    ExpectSameImage(during, plain->RenderSdf(U'H', GlyphAtlas::kBaseSize, GlyphAtlas::kPadding));
    for (char32_t c : text) {
        SCOPED_TRACE(static_cast<int>(c));
        ExpectSameImage(prepared->RenderSdf(c, GlyphAtlas::kBaseSize, GlyphAtlas::kPadding),
                        plain->RenderSdf(c, GlyphAtlas::kBaseSize, GlyphAtlas::kPadding));
    }
    // Another size is another image, not the prepared one.
    ExpectSameImage(prepared->RenderSdf(U'H', 20.f, 3), plain->RenderSdf(U'H', 20.f, 3));
    EXPECT_NE(prepared->RenderSdf(U'H', 20.f, 3).width,
              prepared->RenderSdf(U'H', GlyphAtlas::kBaseSize, GlyphAtlas::kPadding).width);
}

}  // namespace
}  // namespace hh
