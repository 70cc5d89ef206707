#pragma once
// The ring of the screen outside the ellipse inside which nothing darkens (the scene's
// background is drawn there only), cut into horizontal bands, as triangles in clip space, and
// for each band a sparse grid of pixel centres in it to probe whether any of it shows.
// Horizontal, since what shows of a background is mostly sky above a horizon or below a
// floor's edge, where the ring is as wide as the screen.

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace hh {

struct BackgroundRing {
    static constexpr int kBands = 16;
    static constexpr int kProbeSpacing = 16;  // pixels between two probe points, both ways

    struct Range {
        int first = 0;
        int count = 0;
    };

    std::vector<glm::vec2> vertices;  // clip space: the bands' triangles, then the probes
    std::array<Range, kBands> triangles{};
    std::array<Range, kBands> probes{};  // points
    int trianglesEnd = 0;                // the vertices of every band's triangles: [0, end)

    // inner: the ellipse's radii in clip space (either may pass the screen's edge).
    static BackgroundRing Build(int width, int height, glm::vec2 inner);
    // The band's edges from the top of the screen, as fractions of its height.
    static float BandTop(int band);
};

}  // namespace hh
