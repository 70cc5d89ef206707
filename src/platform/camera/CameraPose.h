#pragma once
// Where a camera is and how wide it sees: what virtual cameras produce and the brain blends.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/math/MathUtil.h"

namespace hh {

struct CameraPose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;  // vertical, degrees

    // Position and field of view interpolate linearly, rotation spherically; w in [0, 1].
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float w) {
        return {MathUtil::Lerp(a.position, b.position, w),
                MathUtil::Slerp(a.rotation, b.rotation, w),
                MathUtil::Lerp(a.fieldOfView, b.fieldOfView, w)};
    }
};

}  // namespace hh
