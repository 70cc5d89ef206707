#include "hideandseek/VectorUtil.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

TEST(VectorUtilTest, PointBeforeLiesTheDistanceShortOfTheTarget) {
    struct Case {
        glm::vec3 from, to;
        float distance;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 7.f, {3, 0, 0}},     // in front of from
        {{1, 2, 3}, {1, 2, 3 + 4}, 0.f, {1, 2, 7}},  // no distance: the target itself
        {{0, 0, 0}, {0, 0, 10}, 10.f, {0, 0, 0}},    // exactly the segment: from
        {{0, 1, 0},
         {3, 1, 4},
         7.f,
         {-1.2f, 1.f, -1.6f}},                   // longer: behind from (the lunge backs off)
        {{2, 0, 2}, {2, 0, 2}, 7.f, {2, 0, 2}},  // equal points: from
    };
    for (const Case& c : cases) {
        glm::vec3 p = VectorUtil::PointBefore(c.from, c.to, c.distance);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
    }
}

}  // namespace
}  // namespace hh
