/*
 * Checks ray casts against single box, sphere and capsule shapes, without a scene or a physics
 * world. Small builders fill in a RayShape, and one table pairs shapes with rays whose distance
 * and normal can be worked out by hand. The loop casts each ray and compares the result with its
 * row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/RayShape.h"

namespace hh {
namespace {

// Takes half sizes: {1, 2, 3} reaches from z = -3 to 3, so a ray from z = -10 meets it after 7.
RayShape Box(glm::vec3 half) {
    RayShape s;
    s.kind = RayShape::Kind::Box;
    s.halfExtents = half;
    return s;
}

RayShape Sphere(float r) {
    RayShape s;
    s.kind = RayShape::Kind::Sphere;
    s.radius = r;
    return s;
}

// A capsule along y: radius 0.5, straight part from y = -1 to 1.
RayShape Capsule() {
    // halfLength leaves out the caps, so the top is at 1 + 0.5 = 1.5. A ray down from y = 10
    // travels 8.5, and one passing at y = 1.6 misses.
    RayShape s;
    s.kind = RayShape::Kind::Capsule;
    s.radius = 0.5f;
    s.halfLength = 1.f;
    s.axis = 1;
    return s;
}

TEST(RayShapeTest, MeetsTheFirstSurfaceFromOutsideOnly) {
    struct Case {
        const char* name;
        RayShape shape;
        glm::vec3 origin, direction;
        float maxDistance;
        bool hits;
        // Distance and normal are compared only for rows that hit; misses fill them with zeros.
        float distance;
        glm::vec3 normal;
    };
    const glm::vec3 z{0, 0, 1};
    const float inf = INFINITY;
    // Sphere off centre: at height 1 in radius 2 the half chord is sqrt(4 - 1), giving 10 -
    // sqrt(3), and the normal is the hit point divided by the radius. Capsule cap: 0.25 above the
    // cap's centre leaves sqrt(0.25 - 0.0625) = sqrt(0.1875). The distance limit is inclusive: 9
    // hits at 9, 8.9 misses.
    const Case cases[] = {
        {"box face", Box({1, 2, 3}), {0, 0, -10}, z, inf, true, 7.f, {0, 0, -1}},
        {"box from the side", Box({1, 2, 3}), {-5, 1.5f, 0}, {1, 0, 0}, inf, true, 4.f, {-1, 0, 0}},
        {"box edge grazed", Box({1, 1, 1}), {1, 0, -5}, z, inf, true, 4.f, {0, 0, -1}},
        {"box just missed", Box({1, 1, 1}), {1.0001f, 0, -5}, z, inf, false, 0, {}},
        {"box parallel outside", Box({1, 1, 1}), {0, 2, -5}, z, inf, false, 0, {}},
        {"box behind", Box({1, 1, 1}), {0, 0, 5}, z, inf, false, 0, {}},
        {"box from inside", Box({1, 1, 1}), {0, 0, 0}, z, inf, false, 0, {}},
        {"box too far", Box({1, 1, 1}), {0, 0, -10}, z, 8.9f, false, 0, {}},
        {"box at the limit", Box({1, 1, 1}), {0, 0, -10}, z, 9.f, true, 9.f, {0, 0, -1}},
        {"sphere", Sphere(2), {0, 0, -10}, z, inf, true, 8.f, {0, 0, -1}},
        {"sphere off centre",
         Sphere(2),
         {0, 1, -10},
         z,
         inf,
         true,
         10.f - std::sqrt(3.f),
         {0, 0.5f, -std::sqrt(3.f) / 2}},
        {"sphere from inside", Sphere(2), {0, 1, 0}, z, inf, false, 0, {}},
        {"capsule side", Capsule(), {0, 0.5f, -10}, z, inf, true, 9.5f, {0, 0, -1}},
        {"capsule cap",
         Capsule(),
         {0, 1.25f, -10},
         z,
         inf,
         true,
         10.f - std::sqrt(0.1875f),
         {0, 0.5f, -std::sqrt(0.75f)}},
        {"capsule from above", Capsule(), {0, 10, 0}, {0, -1, 0}, inf, true, 8.5f, {0, 1, 0}},
        {"capsule above the cap", Capsule(), {0, 1.6f, -10}, z, inf, false, 0, {}},
        {"capsule from inside", Capsule(), {0, 1.2f, 0}, z, inf, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = c.shape.Cast(c.origin, c.direction, c.maxDistance);
        // A mismatch ends the whole test here, so the dereferences below run only on a real hit.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-5f);
    }
}

}  // namespace
}  // namespace hh
