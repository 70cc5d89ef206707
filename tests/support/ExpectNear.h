#pragma once
// Vector comparison with a tolerance, component by component, so a failure names the axis.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

namespace hh::test {

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace hh::test
