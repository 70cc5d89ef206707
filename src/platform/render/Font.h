#pragma once
// Font: a TrueType font file in memory, with the metrics text layout needs and signed
// distance glyph images for the glyph atlas. Loaded with Resources::Load<Font>("Fonts/DejaVuSans")
// from .ttf, .otf or .ttc files. Needs no graphics context.
//
// Sizes are the em size in pixels (a 20-pixel font has 20-pixel wide em squares). A font may
// name a fallback that supplies the glyphs it lacks.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

class Font {
public:
    struct GlyphImage {
        int width = 0, height = 0;
        // From the pen position on the baseline to the image's top-left, pixels, y down.
        float xOffset = 0.f, yOffset = 0.f;
        std::vector<uint8_t> pixels;  // one byte per pixel; 0.5 * 255 on the outline
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // On failure returns null and sets error (naming the font).
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name,
                                           std::string* error = nullptr);
    static std::shared_ptr<Font> LoadFile(const std::filesystem::path& file,
                                          std::string* error = nullptr);

    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }

    bool HasGlyph(char32_t codepoint) const;
    // This font when it has the glyph, else the first fallback that has it, else this font
    // (which draws its "missing glyph" box).
    const Font& FontFor(char32_t codepoint) const;
    void SetFallback(std::shared_ptr<const Font> fallback) { fallback_ = std::move(fallback); }

    // Metrics in pixels at `size`: ascent above the baseline (positive), descent below it
    // (negative), and the distance from one baseline to the next.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;

    // Signed distance image of a glyph at `size` with `padding` pixels around it; each padding
    // pixel is 0.5 / padding of the value range. Empty image for blank glyphs (space).
    GlyphImage RenderSdf(char32_t codepoint, float size, int padding) const;
    // Renders those glyphs' images now and keeps them for RenderSdf, which then only copies
    // them: a scene's texts can be prepared while it loads. Threads may call it at once (with
    // RenderSdf too), each for some of the glyphs.
    void PrepareSdf(std::u32string_view codepoints, float size, int padding) const;

private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, std::string name);

    std::unique_ptr<Impl> impl_;
    std::string name_;
    uint64_t id_;
    std::shared_ptr<const Font> fallback_;
};

}  // namespace hh
