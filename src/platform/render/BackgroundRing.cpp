#include "platform/render/BackgroundRing.h"

#include <algorithm>
#include <cmath>

namespace hh {
namespace {

constexpr int kStepsPerHeight = 48;  // rows of quads over the screen's height

// Half the width of the ellipse at height y, at most the screen's (clip space). Concave in y,
// so the straight edge between two samples stays inside the ellipse and the quads cover all of
// the ring, as long as y = +-inner.y is one of the samples.
float HalfWidth(float y, glm::vec2 inner) {
    const float t = y / inner.y;
    if (t * t >= 1.f)
        return 0.f;
    return std::min(inner.x * std::sqrt(1.f - t * t), 1.f);
}

void AddQuad(std::vector<glm::vec2>& v, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    v.insert(v.end(), {a, b, c, a, c, d});
}

// The heights (clip space, top first) at which the band is sampled.
std::vector<float> Samples(float top, float bottom, glm::vec2 inner) {
    std::vector<float> ys{top, bottom};
    const float step = 2.f / kStepsPerHeight;
    for (float y = top - step; y > bottom; y -= step)
        ys.push_back(y);
    for (float edge : {inner.y, -inner.y}) {
        if (edge < top && edge > bottom)
            ys.push_back(edge);
    }
    std::sort(ys.begin(), ys.end(), std::greater<float>());
    return ys;
}

void AddBandTriangles(std::vector<glm::vec2>& v, float top, float bottom, glm::vec2 inner) {
    const std::vector<float> ys = Samples(top, bottom, inner);
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const float ya = ys[i], yb = ys[i + 1];
        const float xa = HalfWidth(ya, inner), xb = HalfWidth(yb, inner);
        if (xa >= 1.f && xb >= 1.f)
            continue;  // the ellipse reaches both sides here
        for (float side : {-1.f, 1.f}) {
            AddQuad(v, {side, ya}, {side * xa, ya}, {side * xb, yb}, {side, yb});
        }
    }
}

void AddBandProbes(std::vector<glm::vec2>& v, int width, int height, float top, float bottom,
                   glm::vec2 inner) {
    const int spacing = BackgroundRing::kProbeSpacing;
    for (int py = spacing / 2; py < height; py += spacing) {
        const float y = (static_cast<float>(py) + 0.5f) / static_cast<float>(height) * 2.f - 1.f;
        if (y > top || y <= bottom)
            continue;
        for (int px = spacing / 2; px < width; px += spacing) {
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(width) * 2.f - 1.f;
            const glm::vec2 e{x / inner.x, y / inner.y};
            if (e.x * e.x + e.y * e.y > 1.f)
                v.push_back({x, y});
        }
    }
}

}  // namespace

float BackgroundRing::BandTop(int band) {
    return static_cast<float>(band) / static_cast<float>(kBands);
}

BackgroundRing BackgroundRing::Build(int width, int height, glm::vec2 inner) {
    BackgroundRing ring;
    auto clipY = [](float fromTop) { return 1.f - 2.f * fromTop; };
    for (int b = 0; b < kBands; ++b) {
        const int first = static_cast<int>(ring.vertices.size());
        AddBandTriangles(ring.vertices, clipY(BandTop(b)), clipY(BandTop(b + 1)), inner);
        ring.triangles[static_cast<size_t>(b)] = {first,
                                                  static_cast<int>(ring.vertices.size()) - first};
    }
    ring.trianglesEnd = static_cast<int>(ring.vertices.size());
    for (int b = 0; b < kBands; ++b) {
        const int first = static_cast<int>(ring.vertices.size());
        AddBandProbes(ring.vertices, width, height, clipY(BandTop(b)), clipY(BandTop(b + 1)),
                      inner);
        ring.probes[static_cast<size_t>(b)] = {first,
                                               static_cast<int>(ring.vertices.size()) - first};
    }
    return ring;
}

}  // namespace hh
