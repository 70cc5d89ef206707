#pragma once
// The plain description of a collider's shape that the physics world builds its own shape
// from. Sizes are in the object's local units, before its transform's scale.

#include <glm/vec3.hpp>

namespace hh {

struct CollisionMesh;

enum class ColliderShapeType { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ColliderShapeType type = ColliderShapeType::Box;
    glm::vec3 center{0.f};                // offset from the object's origin
    glm::vec3 size{1.f};                  // box: full edge lengths
    float radius = 0.5f;                  // sphere, capsule
    float height = 2.f;                   // capsule: end to end, caps included
    int direction = 1;                    // capsule axis: 0 x, 1 y, 2 z
    const CollisionMesh* mesh = nullptr;  // mesh: the triangles (null: no shape)
    bool convex = false;                  // mesh: use the convex hull of the vertices
};

}  // namespace hh
