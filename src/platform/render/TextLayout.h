#pragma once
// TextLayout: places the glyphs of a UI text inside its rectangle (alignment, line spacing,
// word wrap at the rectangle's width, '\n' line breaks). Pure data: glyph images come from a
// GlyphAtlas, which renders any it has not seen.

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiDrawList.h"

namespace hh {

class Font;
class GlyphAtlas;

class TextLayout {
public:
    struct GlyphQuad {
        glm::vec2 min{0.f}, max{0.f};  // screen pixels, origin bottom-left
        // Atlas pixels (top-left origin) of the quad's top-left and bottom-right corners.
        glm::vec2 atlasTopLeft{0.f}, atlasBottomRight{0.f};
    };

    struct Line {
        size_t begin = 0, end = 0;  // range in the decoded codepoints
        float width = 0.f;          // pixels
    };

    // Appends the quads of `text` to out (blank glyphs give none).
    static void Build(const UiText& text, const Font& font, GlyphAtlas& atlas,
                      std::vector<GlyphQuad>& out);

    // The lines `text` breaks into at its font size and rect width.
    static std::vector<Line> BreakLines(const std::u32string& codepoints, const UiText& text,
                                        const Font& font);
    // Width in pixels of a run of codepoints on one line, with kerning.
    static float MeasureRun(const std::u32string& codepoints, size_t begin, size_t end,
                            const Font& font, float size);

    // UTF-8 to codepoints; malformed bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace hh
