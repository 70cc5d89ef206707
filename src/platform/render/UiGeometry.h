#pragma once
// UiGeometry: turns a UiDrawList into triangles in screen pixels, grouped into batches that
// share a texture and a clip rectangle, in draw order. Pure data; the GL renderer uploads it.
//
// Images sample their sprite ("Icon/Gold", loaded through Resources; a missing sprite draws
// as plain colour). Radial fills become a fan clipped to the image's rectangle. Texts sample
// the shared glyph atlas as distance fields; an outlined text draws its outline first, and a
// text's shadow is drawn in the same quads as the layer under the fill (the outline, or the
// fill itself), so a shadowed text costs no more fragments than one without.
// Images and texts too faint to move a pixel by more than one level of 255 give no triangles:
// screens keep such images (alpha 1/255) as touch areas, and blending one over the whole
// screen costs as much as drawing the screen.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UiDrawList.h"

namespace hh {

class Font;
class Texture;

class UiGeometry {
public:
    // A colour as the vertex buffer holds it: four bytes, 0..255.
    struct Rgba8 {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        static Rgba8 From(Color c);
    };

    struct Vertex {
        glm::vec2 position{0.f};  // screen pixels, origin bottom-left
        glm::vec2 uv{0.f};        // texture coordinates, t = 0 at the image's top row
        Rgba8 color{};
        // x: 0 for images, 1 for distance-field text; y: the text's edge (0.5 = glyph outline).
        glm::vec2 params{0.f, 0.5f};
        // Text only. A shadow drawn under the glyph in the same quad (alpha 0: none): its
        // colour, and where it samples: uv minus shadowShift.xy, at edge shadowShift.z.
        Rgba8 shadow{};
        glm::vec3 shadowShift{0.f};
        // The glyph's image in the atlas (min uv, max uv): nothing is drawn from outside it.
        glm::vec4 box{0.f, 0.f, 1.f, 1.f};
    };
    struct Batch {
        const Texture* texture = nullptr;  // null: white
        int clip = kUiNoClip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    // Rebuilds everything from the list; reuses its buffers.
    void Build(const UiDrawList& list);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const GlyphAtlas& atlas() const { return atlas_; }

    // The outline of a radial fill, first point the fan's centre, then the rim in sweep
    // order, in the rect's own (unrotated) space. Empty when nothing is filled.
    static std::vector<glm::vec2> RadialFan(const Rect& rect, UiFillMethod method,
                                            UiFillOrigin origin, bool clockwise, float amount);
    // The font a text names ("" or a missing font: the default one), loaded through Resources.
    static const Font* FontFor(const std::string& path);

private:
    void AddQuad(const UiQuad& quad);
    void AddText(const UiText& text);
    void Emit(const Texture* texture, int clip, const Vertex* v, size_t count,
              const uint32_t* local, size_t indexCount);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    GlyphAtlas atlas_;
    std::vector<TextLayout::GlyphQuad> glyphs_;
    std::vector<Vertex> scratch_;
    std::vector<uint32_t> scratchIndices_;
};

}  // namespace hh
