#include "platform/render/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/Font.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kFanSteps = 48;  // per full turn

// Screen pixels past a glyph's edge its smoothing can still reach (the text shader's ramp is
// under one pixel wide).
constexpr float kEdgeSmoothing = 1.5f;

// Blending at this alpha or less moves a channel by at most one level of 255.
bool Unseen(float alpha) {
    return alpha * 255.f <= 1.0001f;
}

// Angle range (degrees, counter-clockwise from +X) a fill sweeps over, and its pivot.
struct Sweep {
    glm::vec2 pivot;
    float start, extent;  // extent > 0: counter-clockwise
};

Sweep SweepFor(const Rect& r, UiFillMethod method, UiFillOrigin origin, bool clockwise,
               float amount) {
    glm::vec2 pivot = r.center();
    float lo = 0.f, span = 360.f;
    if (method == UiFillMethod::Radial360) {
        const float starts[4] = {270.f, 0.f, 90.f, 180.f};  // Bottom, Right, Top, Left
        lo = starts[std::min(static_cast<int>(origin), 3)];
        return {pivot, lo, (clockwise ? -360.f : 360.f) * amount};
    }
    if (method == UiFillMethod::Radial180) {
        span = 180.f;
        const int edge = std::min(static_cast<int>(origin), 3);
        const glm::vec2 pivots[4] = {{r.center().x, r.y},
                                     {r.xMax(), r.center().y},
                                     {r.center().x, r.yMax()},
                                     {r.x, r.center().y}};
        const float los[4] = {0.f, 90.f, 180.f, 270.f};
        pivot = pivots[edge];
        lo = los[edge];
    } else {  // Radial90, turning about a corner
        span = 90.f;
        int corner = static_cast<int>(origin) - static_cast<int>(UiFillOrigin::BottomLeft);
        corner = std::clamp(corner, 0, 3);  // BottomLeft, TopLeft, TopRight, BottomRight
        const glm::vec2 pivots[4] = {
            {r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        const float los[4] = {0.f, 270.f, 180.f, 90.f};
        pivot = pivots[corner];
        lo = los[corner];
    }
    return clockwise ? Sweep{pivot, lo + span, -span * amount} : Sweep{pivot, lo, span * amount};
}

// Where a ray from inside the rect leaves it.
glm::vec2 RimPoint(const Rect& r, glm::vec2 from, float degrees) {
    const glm::vec2 d{std::cos(degrees * kPi / 180.f), std::sin(degrees * kPi / 180.f)};
    float t = 1e30f;
    if (d.x > 1e-6f)
        t = std::min(t, (r.xMax() - from.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, (r.x - from.x) / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (r.yMax() - from.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, (r.y - from.y) / d.y);
    return from + d * std::max(t, 0.f);
}

}  // namespace

std::vector<glm::vec2> UiGeometry::RadialFan(const Rect& rect, UiFillMethod method,
                                             UiFillOrigin origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f || method == UiFillMethod::None || method == UiFillMethod::Horizontal ||
        method == UiFillMethod::Vertical)
        return {};
    const Sweep s = SweepFor(rect, method, origin, clockwise, amount);
    // Sample the sweep evenly, plus the rect's corners so the rim follows its edges.
    std::vector<float> t = {0.f, 1.f};
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::abs(s.extent) / 360.f * kFanSteps)));
    for (int i = 1; i < steps; ++i)
        t.push_back(static_cast<float>(i) / steps);
    const glm::vec2 corners[4] = {
        {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 d = c - s.pivot;
        if (glm::length(d) < 1e-4f)
            continue;
        float a = std::atan2(d.y, d.x) * 180.f / kPi;
        float rel = std::fmod((a - s.start) * (s.extent < 0 ? -1.f : 1.f) + 720.f, 360.f);
        if (rel > 0.f && rel < std::abs(s.extent))
            t.push_back(rel / std::abs(s.extent));
    }
    std::sort(t.begin(), t.end());
    std::vector<glm::vec2> fan = {s.pivot};
    for (float f : t)
        fan.push_back(RimPoint(rect, s.pivot, s.start + s.extent * f));
    return fan;
}

void UiGeometry::Build(const UiDrawList& list) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    for (const UiDrawItem& item : list.items) {
        if (const auto* quad = std::get_if<UiQuad>(&item))
            AddQuad(*quad);
        else
            AddText(std::get<UiText>(item));
    }
    // Text vertices carry atlas pixels until now: the atlas may have grown meanwhile.
    const glm::vec2 size{float(atlas_.texture()->width()), float(atlas_.texture()->height())};
    for (Vertex& v : vertices_) {
        if (v.params.x > 0.5f) {
            v.uv /= size;
            v.shadowShift.x /= size.x;
            v.shadowShift.y /= size.y;
            v.box /= glm::vec4(size, size);
        }
    }
}

UiGeometry::Rgba8 UiGeometry::Rgba8::From(Color c) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void UiGeometry::Emit(const Texture* texture, int clip, const Vertex* v, size_t count,
                      const uint32_t* local, size_t indexCount) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        batches_.push_back({texture, clip, static_cast<uint32_t>(indices_.size()), 0});
    }
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + count);
    for (size_t i = 0; i < indexCount; ++i)
        indices_.push_back(base + local[i]);
    batches_.back().indexCount += static_cast<uint32_t>(indexCount);
}

void UiGeometry::AddQuad(const UiQuad& q) {
    if (Unseen(q.color.a) || q.rect.width <= 0.f || q.rect.height <= 0.f)
        return;
    std::shared_ptr<Texture> sprite =
        q.sprite.empty() ? nullptr : Resources::Load<Texture>(q.sprite);
    const Rgba8 color = Rgba8::From(q.color);
    // Sprite rows are stored top first: texture t = 1 - v.
    auto toVertex = [&](glm::vec2 p) {
        const glm::vec2 f{(p.x - q.rect.x) / q.rect.width, (p.y - q.rect.y) / q.rect.height};
        const glm::vec2 uv{q.uv.x + f.x * q.uv.width, q.uv.y + f.y * q.uv.height};
        const float rad = q.rotation * kPi / 180.f;
        const glm::vec2 d = p - q.pivot;
        const glm::vec2 rotated = q.pivot + glm::vec2{d.x * std::cos(rad) - d.y * std::sin(rad),
                                                      d.x * std::sin(rad) + d.y * std::cos(rad)};
        return Vertex{rotated, {uv.x, 1.f - uv.y}, color, {0.f, 0.5f}};
    };
    scratch_.clear();
    scratchIndices_.clear();
    const bool radial = q.fillMethod == UiFillMethod::Radial90 ||
                        q.fillMethod == UiFillMethod::Radial180 ||
                        q.fillMethod == UiFillMethod::Radial360;
    if (radial) {
        const auto fan =
            RadialFan(q.rect, q.fillMethod, q.fillOrigin, q.fillClockwise, q.fillAmount);
        for (const glm::vec2& p : fan)
            scratch_.push_back(toVertex(p));
        for (uint32_t i = 1; i + 1 < fan.size(); ++i)
            scratchIndices_.insert(scratchIndices_.end(), {0u, i, i + 1});
    } else {
        for (glm::vec2 p :
             {glm::vec2{q.rect.x, q.rect.y}, glm::vec2{q.rect.xMax(), q.rect.y},
              glm::vec2{q.rect.xMax(), q.rect.yMax()}, glm::vec2{q.rect.x, q.rect.yMax()}})
            scratch_.push_back(toVertex(p));
        scratchIndices_ = {0, 1, 2, 0, 2, 3};
    }
    if (!scratchIndices_.empty())
        Emit(sprite.get(), q.clip, scratch_.data(), scratch_.size(), scratchIndices_.data(),
             scratchIndices_.size());
}

const Font* UiGeometry::FontFor(const std::string& path) {
    std::shared_ptr<Font> font =
        Resources::Load<Font>(path.empty() ? std::string(RenderResources::kDefaultFont) : path);
    if (!font && !path.empty())
        font = Resources::Load<Font>(std::string(RenderResources::kDefaultFont));
    return font.get();  // Resources keeps it cached
}

void UiGeometry::AddText(const UiText& text) {
    if (Unseen(text.color.a) || text.text.empty())
        return;
    const Font* font = FontFor(text.font);
    if (!font)
        return;
    glyphs_.clear();
    const int generation = atlas_.generation();
    TextLayout::Build(text, *font, atlas_, glyphs_);
    if (atlas_.generation() != generation) {  // the atlas started over mid-text: lay out again
        glyphs_.clear();
        TextLayout::Build(text, *font, atlas_, glyphs_);
    }
    const Texture* atlasTexture = atlas_.texture().get();
    // Distance-field units per screen pixel at this size: each atlas pixel is 0.5 / padding.
    const float perPixel = (GlyphAtlas::kBaseSize / text.fontSize) * (0.5f / GlyphAtlas::kPadding);
    // A glyph's image is its box with kPadding atlas pixels of falling distance around it; a
    // layer drawn at `edge` reaches (0.5 - edge) * 2 * kPadding of them, plus the smoothing.
    // The rest of the image would blend nothing: it is left out of the quad.
    // shadow: drawn under this layer in the same quad, moved by shadowOffset (alpha 0: none).
    auto emitAll = [&](Color colour, float edge, Color shadowColour) {
        const Rgba8 color = Rgba8::From(colour), shadow = Rgba8::From(shadowColour);
        const glm::vec2 d = shadow.a > 0 ? text.shadowOffset : glm::vec2(0.f);
        for (const auto& g : glyphs_) {
            glm::vec2 tl = g.atlasTopLeft, br = g.atlasBottomRight;
            glm::vec2 lo = g.min, hi = g.max;
            // Half a texel in: bilinear reads at the very edge would take in the neighbour.
            const glm::vec4 box{tl + 0.5f, br - 0.5f};
            float scale = 1.f;  // screen pixels per atlas one
            if (br.x > tl.x) {
                scale = (hi.x - lo.x) / (br.x - tl.x);
                const float inset =
                    std::max(2.f * edge * GlyphAtlas::kPadding - kEdgeSmoothing / scale, 0.f);
                tl += inset;
                br -= inset;
                lo += inset * scale;
                hi -= inset * scale;
            }
            // Grown to take the shadow in too; the atlas is read further on alike.
            const glm::vec2 grownLo = glm::min(lo, lo + d), grownHi = glm::max(hi, hi + d);
            const glm::vec2 atLo{tl.x + (grownLo.x - lo.x) / scale,
                                 br.y - (grownLo.y - lo.y) / scale};
            const glm::vec2 atHi{br.x + (grownHi.x - hi.x) / scale,
                                 tl.y - (grownHi.y - hi.y) / scale};
            // Screen y is up, atlas y down.
            const glm::vec3 shift{d.x / scale, -d.y / scale, edge};
            const Vertex v[4] = {
                {{grownLo.x, grownLo.y}, {atLo.x, atLo.y}, color, {1.f, edge}, shadow, shift, box},
                {{grownHi.x, grownLo.y}, {atHi.x, atLo.y}, color, {1.f, edge}, shadow, shift, box},
                {{grownHi.x, grownHi.y}, {atHi.x, atHi.y}, color, {1.f, edge}, shadow, shift, box},
                {{grownLo.x, grownHi.y}, {atLo.x, atHi.y}, color, {1.f, edge}, shadow, shift, box}};
            const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
            Emit(atlasTexture, text.clip, v, 4, idx, 6);
        }
    };
    const bool outlined = text.outline && text.outlineWidth > 0.f;
    const float outlineEdge = std::max(0.5f - text.outlineWidth * perPixel, 0.04f);
    Color shadow{0.f, 0.f, 0.f, 0.f};
    if (text.shadowOffset != glm::vec2(0.f) && text.shadowColor.a > 0.f) {
        shadow = text.shadowColor;
        shadow.a *= text.color.a;
    }
    const Color none{0.f, 0.f, 0.f, 0.f};
    if (outlined) {
        Color outline = text.outlineColor;
        outline.a *= text.color.a;
        emitAll(outline, outlineEdge, shadow);
        emitAll(text.color, 0.5f, none);
    } else {
        emitAll(text.color, 0.5f, shadow);
    }
}

}  // namespace hh
