#pragma once
// Internal to the physics module (includes Bullet): turns a collider's shape description and
// its world scale into a Bullet shape. Sizes are baked in, so a new scale means a new shape.

#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/RayShape.h"

namespace hh {

// Owns the shapes of one physics actor and the triangle data they point into.
struct ShapeStore {
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;  // outlives the shapes using it
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

class ShapeFactory {
public:
    // The shape around the object's origin (center not applied), owned by store; null when
    // the shape has no volume (no mesh, no triangles). ray gets the same sizes for exact rays.
    static btCollisionShape* Build(const ColliderShape& shape, glm::vec3 scale, ShapeStore& store,
                                   RayShape& ray);
    // Whether the shape can be part of a moving body (everything but a concave mesh).
    static bool CanMove(const ColliderShape& shape);
};

}  // namespace hh
