/*
 * Builds the Bullet shape for a collider description and, for primitives, the matching RayShape
 * from the same numbers, so simulation and rays agree on sizes. Build dispatches on the type to
 * one builder, and the builders hand ownership to the ShapeStore through Keep and return a plain
 * pointer that is valid as long as the store holds the shape. Negative scales are made positive
 * for primitives but mirror the points of meshes.
 */
#include "platform/physics/ShapeFactory.h"

// Bullet keeps a collision margin around convex shapes: boxes carry it inside their extents,
// spheres and capsules make the whole radius margin, hulls add it outside. Thin boxes get a
// smaller margin so that it never exceeds half their thickness.

#include <algorithm>
#include <glm/common.hpp>

#include "platform/physics/CollisionMesh.h"

namespace hh {
namespace {

constexpr float kMinExtent = 1e-4f;  // keeps flat boxes valid
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

// Growing the vector moves the unique_ptrs, not the shapes, so pointers returned earlier stay
// valid.
btCollisionShape* Keep(ShapeStore& store, std::unique_ptr<btCollisionShape> shape) {
    store.shapes.push_back(std::move(shape));
    return store.shapes.back().get();
}

btCollisionShape* BuildBox(const ColliderShape& shape, glm::vec3 scale, ShapeStore& store,
                           RayShape& ray) {
    // Size (2,0,2) at scale (1,1,-3) gives half extents (1, 0.0001, 3).
    glm::vec3 half = glm::max(glm::abs(shape.size * scale) * 0.5f, glm::vec3(kMinExtent));
    ray.kind = RayShape::Kind::Box;
    ray.halfExtents = half;
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    float thinnest = std::min({half.x, half.y, half.z});
    // A thinnest half extent of 0.02 gets a margin of 0.01, one of 0.5 the full 0.04. setMargin
    // keeps the outer size, so ray.halfExtents still matches.
    box->setMargin(std::min(kBoxMargin, thinnest * 0.5f));
    return Keep(store, std::move(box));
}

btCollisionShape* BuildSphere(const ColliderShape& shape, glm::vec3 scale, ShapeStore& store,
                              RayShape& ray) {
    glm::vec3 s = glm::abs(scale);
    // The largest axis wins because a Bullet sphere cannot become an ellipsoid: radius 0.5 at
    // scale (1,-3,2) gives 1.5.
    float radius = std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
    ray.kind = RayShape::Kind::Sphere;
    ray.radius = radius;
    return Keep(store, std::make_unique<btSphereShape>(radius));
}

btCollisionShape* BuildCapsule(const ColliderShape& shape, glm::vec3 scale, ShapeStore& store,
                               RayShape& ray) {
    glm::vec3 s = glm::abs(scale);
    // The clamp keeps the axis usable as an index into s below.
    int axis = std::clamp(shape.direction, 0, 2);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float radius = std::max(std::abs(shape.radius) * across, kMinExtent);
    float length = std::abs(shape.height) * s[axis];
    // height includes both caps, while Bullet wants only the straight part: height 2 and radius
    // 0.5 at scale 1 leave 1. A height below the diameter leaves 0, which is a sphere.
    float cylinder = std::max(length - 2.f * radius, 0.f);
    ray.kind = RayShape::Kind::Capsule;
    ray.radius = radius;
    ray.halfLength = cylinder * 0.5f;
    ray.axis = axis;
    std::unique_ptr<btCollisionShape> capsule;
    if (axis == 0)
        capsule = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    else if (axis == 1)
        capsule = std::make_unique<btCapsuleShape>(radius, cylinder);
    else
        capsule = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return Keep(store, std::move(capsule));
}

btVector3 Scaled(glm::vec3 v, glm::vec3 scale) {
    glm::vec3 p = v * scale;
    return {p.x, p.y, p.z};
}

btCollisionShape* BuildHull(const CollisionMesh& mesh, glm::vec3 scale, ShapeStore& store) {
    if (mesh.vertices.empty())
        return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false skips the bounds update for each point, so recalcLocalAabb must follow the
    // loop.
    for (glm::vec3 v : mesh.vertices)
        hull->addPoint(Scaled(v, scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return Keep(store, std::move(hull));
}

btCollisionShape* BuildTriangles(const CollisionMesh& mesh, glm::vec3 scale, ShapeStore& store) {
    auto triangles = std::make_unique<btTriangleMesh>();
    const size_t count = mesh.vertices.size();
    // Written as i + 2 so that short lists cannot underflow; leftover indices are ignored, so 7
    // indices make 2 triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= count || b >= count || c >= count)
            continue;  // a broken index drops its triangle, not the mesh
        triangles->addTriangle(Scaled(mesh.vertices[a], scale), Scaled(mesh.vertices[b], scale),
                               Scaled(mesh.vertices[c], scale));
    }
    // Also catches a mesh whose triangles were all dropped; nothing has been put in the store yet.
    if (triangles->getNumTriangles() == 0)
        return nullptr;
    // The shape keeps only a raw pointer to the triangles, so they must go into the store too.
    // Moving the unique_ptr leaves their address unchanged.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    store.meshes.push_back(std::move(triangles));
    return Keep(store, std::move(shape));
}

}  // namespace

btCollisionShape* ShapeFactory::Build(const ColliderShape& shape, glm::vec3 scale,
                                      ShapeStore& store, RayShape& ray) {
    // Clears what the caller passed in. Mesh types never touch ray again, so it stays General and
    // their rays go to Bullet's test.
    ray = RayShape();
    switch (shape.type) {
        case ColliderShapeType::Box:
            return BuildBox(shape, scale, store, ray);
        case ColliderShapeType::Sphere:
            return BuildSphere(shape, scale, store, ray);
        case ColliderShapeType::Capsule:
            return BuildCapsule(shape, scale, store, ray);
        case ColliderShapeType::Mesh:
            if (shape.mesh == nullptr)
                return nullptr;
            return shape.convex ? BuildHull(*shape.mesh, scale, store)
                                : BuildTriangles(*shape.mesh, scale, store);
    }
    return nullptr;
}

bool ShapeFactory::CanMove(const ColliderShape& shape) {
    // convex matters only for meshes; a box with convex false can still move.
    return shape.type != ColliderShapeType::Mesh || shape.convex;
}

}  // namespace hh
