// The background's ring must cover every pixel outside the ellipse where darkening starts
// (a pixel it misses would keep the undarkened clear colour), stay on the screen, and probe
// only pixels of the ring, each in its own band.

#include "platform/render/BackgroundRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace hh {
namespace {

// Twice the signed area of triangle a, b, p: its sign tells which side of the line a to b holds p,
// and zero means p is on the line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside means the three signs do not conflict, so either winding works and a point on an edge
// counts as covered by both neighbours.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// The band a clip-space height lies in, the top band first: each takes in its top edge.
int BandOf(float y) {
    // BandTop is a fraction of the height measured from the top, while clip space runs from 1 down
    // to -1: a fraction of 0.25 becomes y = 0.5.
    for (int b = 0; b < BackgroundRing::kBands; ++b) {
        if (y > 1.f - 2.f * BackgroundRing::BandTop(b + 1))
            return b;
    }
    return BackgroundRing::kBands - 1;
}

struct Shape {
    int width, height;
};

// GoogleTest finds this by argument lookup and prints the shape in place of its raw bytes.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

class BackgroundRingTest : public ::testing::TestWithParam<Shape> {
protected:
    // As the renderer asks: the ellipse is round on the screen, radius 0.55 of the short side.
    static glm::vec2 Inner(Shape s) {
        // Clip space stretches the long side, so the radius there shrinks to match. For 540 x 960
        // the aspect is 0.5625, giving (0.978, 0.55): about 264 pixels both ways.
        const float aspect = float(s.width) / float(s.height);
        return 0.55f / glm::vec2(std::min(aspect, 1.f), std::min(1.f / aspect, 1.f));
    }
    static bool Outside(glm::vec2 p, glm::vec2 inner) {
        // Dividing by the radii turns the ellipse into the unit circle; a point exactly on it is
        // not outside.
        const glm::vec2 e = p / inner;
        return e.x * e.x + e.y * e.y > 1.f;
    }
};

TEST_P(BackgroundRingTest, CoversEveryPixelOutsideTheEllipseWithinTheScreen) {
    const Shape s = GetParam();
    const glm::vec2 inner = Inner(s);
    const BackgroundRing ring = BackgroundRing::Build(s.width, s.height, inner);
    // Vertices from trianglesEnd on are probe points, not triangle corners.
    for (int i = 0; i < ring.trianglesEnd; ++i) {
        ASSERT_LE(std::abs(ring.vertices[size_t(i)].x), 1.f);
        ASSERT_LE(std::abs(ring.vertices[size_t(i)].y), 1.f);
    }
    int outside = 0;
    for (int py = 0; py < s.height; py += 3) {
        for (int px = 0; px < s.width; px += 3) {
            // Pixels are tested at their centres, hence the half.
            const glm::vec2 p{(px + 0.5f) / s.width * 2.f - 1.f,
                              (py + 0.5f) / s.height * 2.f - 1.f};
            if (!Outside(p, inner))
                continue;
            ++outside;
            // Only the pixel's own band is searched, so a triangle filed under another band does
            // not count. Ranges count vertices, three to a triangle.
            const BackgroundRing::Range band = ring.triangles[size_t(BandOf(p.y))];
            bool covered = false;
            for (int t = band.first; t < band.first + band.count && !covered; t += 3) {
                covered = InTriangle(p, ring.vertices[size_t(t)], ring.vertices[size_t(t + 1)],
                                     ring.vertices[size_t(t + 2)]);
            }
            ASSERT_TRUE(covered) << "pixel " << px << ", " << py << " of " << s.width << " x "
                                 << s.height << " is not in its band's triangles";
        }
    }
    // Without this, a shape with no pixel outside the ellipse would pass unchecked.
    EXPECT_GT(outside, 0);
}

TEST_P(BackgroundRingTest, ProbesLieInTheRingAndInTheirOwnBand) {
    const Shape s = GetParam();
    const glm::vec2 inner = Inner(s);
    const BackgroundRing ring = BackgroundRing::Build(s.width, s.height, inner);
    int probes = 0;
    for (int b = 0; b < BackgroundRing::kBands; ++b) {
        const BackgroundRing::Range r = ring.probes[size_t(b)];
        EXPECT_EQ(r.first,
                  b == 0 ? ring.trianglesEnd
                         : ring.probes[size_t(b - 1)].first + ring.probes[size_t(b - 1)].count)
            << "one band's probes follow the one before's, so neighbours draw at once";
        for (int i = r.first; i < r.first + r.count; ++i) {
            const glm::vec2 p = ring.vertices[size_t(i)];
            ASSERT_TRUE(Outside(p, inner));
            ASSERT_EQ(BandOf(p.y), b);
        }
        probes += r.count;
    }
    EXPECT_GT(probes, 0);
    // Together with the chained ranges above, this shows that the vertices are the triangles
    // followed by the probes, with nothing left over.
    EXPECT_EQ(size_t(ring.trianglesEnd + probes), ring.vertices.size());
}

// Portrait, landscape and square shapes take each branch of the aspect scaling in Inner.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktopShapes, BackgroundRingTest,
                         ::testing::Values(Shape{540, 960}, Shape{810, 1755}, Shape{1080, 2400},
                                           Shape{1536, 2048}, Shape{1920, 1080}, Shape{64, 64}));

}  // namespace
}  // namespace hh
