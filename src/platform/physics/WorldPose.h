#pragma once
// A transform's world position, rotation and lossy scale, computed in one walk up its parent
// chain; the physics world compares poses to find what moved.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hh {

class Transform;

struct WorldPose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};

    // The same values as Transform::position(), rotation() and lossyScale().
    static WorldPose Of(const Transform& transform);

    bool SamePlace(const WorldPose& o) const {
        return position == o.position && rotation == o.rotation;
    }
    bool operator==(const WorldPose& o) const { return SamePlace(o) && scale == o.scale; }
};

}  // namespace hh
