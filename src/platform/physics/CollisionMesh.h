#pragma once
// Triangles for a mesh collider: positions in the object's local space and three indices
// per triangle. Plain data, shared between colliders.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace hh {

struct CollisionMesh {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace hh
