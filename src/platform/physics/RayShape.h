#pragma once
// Exact ray tests against the primitive shapes (box, sphere, capsule), in the shape's own
// space: centred at the origin, sizes in world units. Bullet's general convex ray cast stops
// within about a centimetre of the surface and was the bulk of a ray's cost; these are exact
// and several times cheaper.

#include <glm/vec3.hpp>
#include <optional>

namespace hh {

struct RayShapeHit {
    float distance = 0.f;
    glm::vec3 normal{0.f};  // unit, in the shape's space
};

struct RayShape {
    enum class Kind { General, Box, Sphere, Capsule };  // General: Bullet's ray test

    Kind kind = Kind::General;
    glm::vec3 halfExtents{0.f};  // box
    float radius = 0.f;          // sphere, capsule
    float halfLength = 0.f;      // capsule: half the straight part
    int axis = 1;                // capsule: 0 x, 1 y, 2 z

    // The first surface point along origin + t * direction (direction of unit length) with
    // t in [0, maxDistance]. A ray that starts inside the shape hits nothing.
    std::optional<RayShapeHit> Cast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;
};

}  // namespace hh
