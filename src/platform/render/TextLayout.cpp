/*
 * Turns a UI text into textured quads. Build decodes the string, BreakLines cuts the codepoints
 * into measured ranges, and Build then walks each range with a pen, going down one baseline per
 * line. Line ranges index the decoded string, so both must come from the same decode. The pen
 * moves by the same rule as MeasureRun, which is what makes centred and right-aligned lines end
 * where their width says.
 */
#include "platform/render/TextLayout.h"

// Lines are broken greedily: words are kept whole while they fit, a word longer than the
// line is split between letters, and CJK characters may break anywhere.

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"

namespace hh {
namespace {

bool BreaksAnywhere(char32_t c) {
    return c >= 0x2E80;  // CJK and later scripts: no spaces between words
}

// Looks at s[i + 1] even when that codepoint is on another line, so callers use it only for glyphs
// that have a neighbour on the same line. A pair is kerned only when one font supplies both
// glyphs.
float Advance(const std::u32string& s, size_t i, const Font& font, float size) {
    const Font& f = font.FontFor(s[i]);
    float a = f.Advance(s[i], size);
    if (i + 1 < s.size() && &font.FontFor(s[i + 1]) == &f)
        a += f.Kerning(s[i], s[i + 1], size);
    return a;
}

// Horizontal start of a line inside the rect.
float LineStart(const UiText& text, float lineWidth) {
    // A line wider than the rect is not clamped: centred it sticks out equally on both sides,
    // right-aligned it sticks out on the left.
    switch (text.align) {
        case UiTextAlign::UpperCenter:
        case UiTextAlign::MiddleCenter:
        case UiTextAlign::LowerCenter:
            return text.rect.x + (text.rect.width - lineWidth) * 0.5f;
        case UiTextAlign::UpperRight:
        case UiTextAlign::MiddleRight:
        case UiTextAlign::LowerRight:
            return text.rect.xMax() - lineWidth;
        default:
            return text.rect.x;
    }
}

// Top of the block of lines.
float BlockTop(const UiText& text, float blockHeight) {
    // Screen y grows upward, so the top is the larger value: for a rect from y 0 to 100 and a
    // block 40 high, upper gives 100, middle 70, lower 40.
    switch (text.align) {
        case UiTextAlign::MiddleLeft:
        case UiTextAlign::MiddleCenter:
        case UiTextAlign::MiddleRight:
            return text.rect.center().y + blockHeight * 0.5f;
        case UiTextAlign::LowerLeft:
        case UiTextAlign::LowerCenter:
        case UiTextAlign::LowerRight:
            return text.rect.y + blockHeight;
        default:
            return text.rect.yMax();
    }
}

}  // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t cp = lead;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        }
        // A stray continuation byte, or a lead of 0xF8 and above, keeps extra at 0 and fails here;
        // so does a sequence cut off by the end of the text.
        bool ok = lead < 0x80 || (extra > 0 && i + extra < text.size());
        for (size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so a valid character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

float TextLayout::MeasureRun(const std::u32string& s, size_t begin, size_t end, const Font& font,
                             float size) {
    float w = 0.f;
    // The last glyph takes its plain advance, since what follows it is not part of the run.
    for (size_t i = begin; i < end; ++i)
        w += i + 1 < end ? Advance(s, i, font, size) : font.FontFor(s[i]).Advance(s[i], size);
    return w;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::u32string& s, const UiText& text,
                                                     const Font& font) {
    std::vector<Line> lines;
    const float limit = text.wrap ? text.rect.width : INFINITY;
    size_t lineBegin = 0;
    size_t i = 0;
    // Closes the line at `end` and opens the next at `next`; the two differ only for '\n', which
    // belongs to neither line.
    auto finish = [&](size_t end, size_t next) {
        size_t trimmed = end;
        while (trimmed > lineBegin && s[trimmed - 1] == U' ')
            --trimmed;  // trailing spaces take no room
        lines.push_back(
            {lineBegin, trimmed, MeasureRun(s, lineBegin, trimmed, font, text.fontSize)});
        lineBegin = next;
    };
    while (i < s.size()) {
        if (s[i] == U'\n') {
            finish(i, i + 1);
            i = i + 1;
            continue;
        }
        if (s[i] == U' ') {
            ++i;  // spaces never force a break; a line's trailing spaces are dropped
            continue;
        }
        // The next breakable unit: a word with its trailing spaces, or one wide character.
        size_t unitEnd = i + 1;
        if (!BreaksAnywhere(s[i])) {
            while (unitEnd < s.size() && s[unitEnd] != U' ' && s[unitEnd] != U'\n' &&
                   !BreaksAnywhere(s[unitEnd]))
                ++unitEnd;
        }
        size_t wordEnd = unitEnd;
        while (unitEnd < s.size() && s[unitEnd] == U' ')
            ++unitEnd;
        // Measured from the line's start, so earlier words, spaces and kerning count but the
        // spaces after this word don't. With 10-pixel letters and a limit of 70, "hello world"
        // measures 110 at the second word, so the first line is "hello", 50 wide.
        float width = MeasureRun(s, lineBegin, wordEnd, font, text.fontSize);
        if (width <= limit) {
            i = unitEnd;
            continue;
        }
        if (i > lineBegin) {
            // i stays put: the same unit is tried again with i == lineBegin, where it either fits
            // or is split below.
            finish(i, i);  // the word starts the next line
            continue;
        }
        // A word alone wider than the line: split between letters (at least one per line).
        size_t cut = i + 1;
        while (cut < wordEnd && MeasureRun(s, lineBegin, cut + 1, font, text.fontSize) <= limit)
            ++cut;
        finish(cut, cut);
        i = cut;
    }
    // Runs even when nothing is left, so there is at least one line and lines.size() - 1 in Build
    // can't wrap around. A text ending in '\n' gets an empty last line.
    finish(s.size(), s.size());
    return lines;
}

void TextLayout::Build(const UiText& text, const Font& font, GlyphAtlas& atlas,
                       std::vector<GlyphQuad>& out) {
    if (text.text.empty() || text.fontSize <= 0.f)
        return;
    const std::u32string s = DecodeUtf8(text.text);
    const std::vector<Line> lines = BreakLines(s, text, font);
    const float size = text.fontSize;
    const float step = font.LineHeight(size) * text.lineSpacing;
    // Line spacing counts only between baselines: three lines take two steps plus one ascent and
    // descent.
    const float blockHeight =
        step * static_cast<float>(lines.size() - 1) + font.Ascent(size) - font.Descent(size);
    float baseline = BlockTop(text, blockHeight) - font.Ascent(size);
    const float scale = size / GlyphAtlas::kBaseSize;

    for (const Line& line : lines) {
        float pen = LineStart(text, line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Font& f = font.FontFor(s[i]);
            const GlyphAtlas::Glyph& g = atlas.Get(f, s[i]);
            if (g.width > 0) {
                GlyphQuad q;
                // offset.y runs downward from the baseline to the image's top: at scale 1, offset
                // -20 and height 25 span from 20 above the baseline to 5 below it.
                q.min = {pen + g.offset.x * scale, baseline - (g.offset.y + g.height) * scale};
                q.max = {q.min.x + g.width * scale, baseline - g.offset.y * scale};
                q.atlasTopLeft = {float(g.x), float(g.y)};
                q.atlasBottomRight = {float(g.x + g.width), float(g.y + g.height)};
                out.push_back(q);
            }
            // Outside the width test, so blank glyphs such as spaces still move the pen.
            pen += i + 1 < line.end ? Advance(s, i, font, size) : f.Advance(s[i], size);
        }
        baseline -= step;
    }
}

}  // namespace hh
