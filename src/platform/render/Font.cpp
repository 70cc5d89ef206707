/*
 * Parses TrueType/OpenType data with stb_truetype and serves scaled metrics and signed distance
 * field glyph images from it. LoadFile reads a file and hands its bytes to FromBytes, which builds
 * the font or returns null with a message. Metrics stay in font units and are scaled to the
 * requested size at each call. Glyph images are cached per codepoint, size and padding behind a
 * mutex, so PrepareSdf can fill the cache that RenderSdf looks in first.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/resources/Resources.h"

namespace hh {

struct Font::Impl {
    using SdfKey = std::tuple<char32_t, float, int>;  // codepoint, size, padding

    // Must stay unchanged and outlive info, which keeps a pointer into this buffer.
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};                     // only read once built, so threads may share it
    int ascent = 0, descent = 0, lineGap = 0;  // font units
    std::mutex sdfMutex;
    std::map<SdfKey, GlyphImage> sdfImages;  // prepared or rendered before

    // Reads only info and leaves the cache alone, so callers run it without holding sdfMutex.
    GlyphImage Sdf(char32_t codepoint, float size, int padding) const;
};

namespace {

uint64_t NextFontId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Font::Font(std::unique_ptr<Impl> impl, std::string name)
    : impl_(std::move(impl)), name_(std::move(name)), id_(NextFontId()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name,
                                      std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    const unsigned char* data = impl->bytes.data();
    // The offset lookup reads header bytes without knowing the buffer's length, so shorter input
    // is turned away first.
    int offset = impl->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&impl->info, data, offset)) {
        if (error)
            *error = "font '" + name + "' is not a readable TrueType/OpenType font";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    return std::shared_ptr<Font>(new Font(std::move(impl), std::move(name)));
}

std::shared_ptr<Font> Font::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::string readError;
    const std::optional<std::string> read = Resources::ReadFile(file, readError);
    if (!read) {
        if (error)
            *error = Resources::CannotRead(file, readError);
        return nullptr;
    }
    return FromBytes(std::vector<uint8_t>(read->begin(), read->end()), file.stem().string(), error);
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Glyph index 0 is the font's missing-glyph entry.
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

// Tries this font, then its fallbacks in order; when none has the codepoint, this font is
// returned. The chain must end in null, or that search would not finish.
const Font& Font::FontFor(char32_t codepoint) const {
    for (const Font* f = this; f != nullptr; f = f->fallback_.get()) {
        if (f->HasGlyph(codepoint))
            return *f;
    }
    return *this;
}

float Font::Ascent(float size) const {
    return impl_->ascent * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float Font::Descent(float size) const {
    return impl_->descent * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float Font::LineHeight(float size) const {
    // descent is normally negative, so subtracting it adds height: 800, -200 and a gap of 100 at
    // 1000 units per em give 22 pixels at size 20.
    return (impl_->ascent - impl_->descent + impl_->lineGap) *
           stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float Font::Advance(char32_t codepoint, float size) const {
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codepoint), &advance, &lsb);
    return advance * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    int kern = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                             static_cast<int>(right));
    return kern * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

Font::GlyphImage Font::RenderSdf(char32_t codepoint, float size, int padding) const {
    const Impl::SdfKey key{codepoint, size, padding};
    {
        std::lock_guard lock(impl_->sdfMutex);
        if (auto it = impl_->sdfImages.find(key); it != impl_->sdfImages.end())
            return it->second;
    }
    // Rendered outside the lock so that other threads can use the cache meanwhile. Two threads may
    // render the same glyph; emplace then keeps the first image, and both are equal.
    GlyphImage image = impl_->Sdf(codepoint, size, padding);
    std::lock_guard lock(impl_->sdfMutex);
    impl_->sdfImages.emplace(key, image);
    return image;
}

void Font::PrepareSdf(std::u32string_view codepoints, float size, int padding) const {
    for (char32_t c : codepoints) {
        {
            std::lock_guard lock(impl_->sdfMutex);
            if (impl_->sdfImages.contains({c, size, padding}))
                continue;
        }
        GlyphImage image = impl_->Sdf(c, size, padding);
        std::lock_guard lock(impl_->sdfMutex);
        impl_->sdfImages.emplace(Impl::SdfKey{c, size, padding}, std::move(image));
    }
}

Font::GlyphImage Font::Impl::Sdf(char32_t codepoint, float size, int padding) const {
    GlyphImage image;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, size);
    const unsigned char onEdge = 128;
    // Spreads the values so that the edge's 128 falls to 0 at padding pixels outside: padding 8
    // gives 16 per pixel. padding must be above zero.
    const float distScale = 128.f / static_cast<float>(padding);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(codepoint), padding,
                                               onEdge, distScale, &w, &h, &xoff, &yoff);
    // Null for a glyph without an outline, such as a space; the callers cache the empty image too.
    if (!sdf)
        return image;
    image.width = w;
    image.height = h;
    image.xOffset = static_cast<float>(xoff);
    image.yOffset = static_cast<float>(yoff);
    image.pixels.assign(sdf, sdf + static_cast<size_t>(w) * h);
    stbtt_FreeSDF(sdf, nullptr);
    return image;
}

}  // namespace hh
