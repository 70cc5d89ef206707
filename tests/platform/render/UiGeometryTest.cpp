#include "platform/render/UiGeometry.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "platform/render/RenderResources.h"

namespace hh {
namespace {

// Area and centroid of the fan (a polygon: centre, then the rim in order).
struct Shape {
    float area = 0.f;
    glm::vec2 centroid{0.f};
};

Shape Measure(const std::vector<glm::vec2>& fan) {
    Shape s;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        glm::vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        s.area += area;
        s.centroid += area * (a + b + c) / 3.f;
    }
    if (s.area > 0.f)
        s.centroid /= s.area;
    return s;
}

TEST(UiGeometryRadialFill, CoversTheRightShareOnTheRightSide) {
    const Rect square{100, 100, 200, 200};
    const glm::vec2 c = square.center();
    struct Case {
        UiFillMethod method;
        UiFillOrigin origin;
        bool clockwise;
        float amount;
        float share;     // of the square's area
        glm::vec2 side;  // sign of centroid - centre per axis (0: on the axis)
    };
    const std::vector<Case> cases = {
        {UiFillMethod::Radial360, UiFillOrigin::Bottom, true, 0.25f, 0.25f, {-1, -1}},
        {UiFillMethod::Radial360, UiFillOrigin::Bottom, false, 0.25f, 0.25f, {1, -1}},
        {UiFillMethod::Radial360, UiFillOrigin::Top, true, 0.5f, 0.5f, {1, 0}},
        {UiFillMethod::Radial360, UiFillOrigin::Left, true, 0.125f, 0.125f, {-1, 1}},
        {UiFillMethod::Radial360, UiFillOrigin::Right, false, 1.f, 1.f, {0, 0}},
        {UiFillMethod::Radial180, UiFillOrigin::Bottom, true, 0.5f, 0.5f, {-1, 0}},
        {UiFillMethod::Radial90, UiFillOrigin::BottomLeft, true, 0.5f, 0.5f, {-1, 1}},
        {UiFillMethod::Radial90, UiFillOrigin::TopRight, false, 0.5f, 0.5f, {-1, 1}},
    };
    for (const Case& k : cases) {
        auto fan = UiGeometry::RadialFan(square, k.method, k.origin, k.clockwise, k.amount);
        Shape s = Measure(fan);
        SCOPED_TRACE(::testing::Message() << "method " << int(k.method) << " origin "
                                          << int(k.origin) << " cw " << k.clockwise);
        EXPECT_NEAR(s.area, k.share * 200.f * 200.f, 1.f);
        for (int axis = 0; axis < 2; ++axis) {
            float d = s.centroid[axis] - c[axis];
            if (k.side[axis] == 0)
                EXPECT_NEAR(d, 0.f, 0.5f);
            else
                EXPECT_GT(d * k.side[axis], 1.f);
        }
        for (const auto& p : fan) {
            EXPECT_TRUE(p.x >= 99.99f && p.x <= 300.01f && p.y >= 99.99f && p.y <= 300.01f);
        }
    }
    EXPECT_TRUE(UiGeometry::RadialFan(square, UiFillMethod::Radial360, UiFillOrigin::Top, true, 0.f)
                    .empty());
}

TEST(UiGeometryBatches, SplitOnTextureAndClipKeepDrawOrderAndSkipWhatCannotBeSeen) {
    RenderResources::RegisterLoaders();
    UiDrawList list;
    UiQuad a;
    a.rect = {0, 0, 10, 10};
    UiQuad b = a;  // same texture and clip: joins a's batch
    UiQuad clipped = a;
    clipped.clip = 0;
    list.clipRects.push_back({0, 0, 5, 5});
    UiText text;
    text.rect = {0, 0, 200, 50};
    text.text = "Hi";
    text.outline = true;
    text.outlineWidth = 2.f;
    UiQuad invisible = a;
    invisible.color.a = 0.f;
    UiQuad touchArea = a;  // alpha 1/255: moves no pixel by more than one level
    touchArea.color = {0.f, 0.f, 0.f, 1.f / 255.f};
    UiText faintText = text;
    faintText.color.a = 1.f / 255.f;
    UiQuad faint = a;  // two levels: drawn
    faint.color.a = 2.f / 255.f;
    list.items = {a, b, clipped, text, invisible, touchArea, faintText, faint};

    UiGeometry g;
    g.Build(list);
    ASSERT_EQ(g.batches().size(), 4u);
    EXPECT_EQ(g.batches()[0].indexCount, 12u);
    EXPECT_EQ(g.batches()[1].clip, 0);
    EXPECT_NE(g.batches()[2].texture, nullptr);     // the glyph atlas
    EXPECT_EQ(g.batches()[2].indexCount, 4u * 6u);  // two glyphs, outline and fill
    EXPECT_EQ(g.batches()[3].texture, nullptr);
    EXPECT_EQ(g.batches()[3].indexCount, 6u);  // the faint image alone
    for (const auto& v : g.vertices()) {
        EXPECT_GE(v.uv.x, 0.f);
        EXPECT_LE(v.uv.x, 1.f);
        EXPECT_GE(v.uv.y, 0.f);
        EXPECT_LE(v.uv.y, 1.f);
    }
}

TEST(UiGeometryText, AShadowIsDrawnInTheQuadsUnderTheFillGrownByItsOffset) {
    RenderResources::RegisterLoaders();
    UiText text;
    text.rect = {0, 0, 200, 50};
    text.text = "H";
    text.color = Color::White();
    struct Case {
        bool outlined;
        glm::vec2 offset;
    };
    for (Case c : {Case{true, {0.f, 0.f}}, Case{true, {3.f, -4.f}}, Case{false, {3.f, -4.f}},
                   Case{false, {0.f, 0.f}}}) {
        text.outline = c.outlined;
        text.outlineWidth = 2.f;
        text.shadowOffset = c.offset;
        const bool shadowed = c.offset != glm::vec2(0.f);
        const auto label = testing::Message()
                           << (c.outlined ? "outlined" : "plain") << (shadowed ? ", shadowed" : "");
        auto build = [&](UiText t) {
            UiDrawList list;
            list.items = {t};
            auto g = std::make_unique<UiGeometry>();
            g->Build(list);
            return g;
        };
        const auto g = build(text);
        // One glyph: the outline (when there is one) and the fill; the shadow adds no quad.
        const auto& v = g->vertices();
        ASSERT_EQ(v.size(), c.outlined ? 8u : 4u) << label;
        for (size_t k = 0; k < v.size(); ++k) {
            const bool under = k < 4;  // the first layer carries the shadow
            EXPECT_EQ(v[k].shadow.a > 0, shadowed && under) << label << ", vertex " << k;
        }
        if (!shadowed)
            continue;
        EXPECT_EQ(v[0].shadow.a, 128) << "half black by default; " << label;
        EXPECT_EQ(v[0].shadowShift.z, v[0].params.y) << "as wide as its layer; " << label;
        // Grown by the offset toward where the shadow falls, the rest as without one.
        UiText plain = text;
        plain.shadowOffset = {0.f, 0.f};
        const auto without = build(plain);
        const auto& w = without->vertices();
        EXPECT_NEAR(v[0].position.y, w[0].position.y - 4.f, 1e-4f) << label;
        EXPECT_NEAR(v[2].position.x, w[2].position.x + 3.f, 1e-4f) << label;
        EXPECT_NEAR(v[2].position.y, w[2].position.y, 1e-4f) << label;
        EXPECT_NEAR(v[0].position.x, w[0].position.x, 1e-4f) << label;
        // The atlas is read alike over the grown part, and never outside the glyph's image.
        const float perPixel = (w[1].uv.x - w[0].uv.x) / (w[1].position.x - w[0].position.x);
        EXPECT_NEAR(v[2].uv.x - w[2].uv.x, 3.f * perPixel, 1e-5f) << label;
        // (Half a texel in from the image's edge, where bilinear reads would take in the next.)
        const float half = 0.5f / float(g->atlas().texture()->width());
        EXPECT_LT(v[0].box.x, v[0].box.z);
        EXPECT_LE(v[0].box.x, w[0].uv.x + half * 1.01f);
        EXPECT_GE(v[0].box.z, w[2].uv.x - half * 1.01f);
    }
}

}  // namespace
}  // namespace hh
