/*
 * Supplies a triangle mesh as a collider shape, fetching it from one shared source when none was
 * set.
 */
#include "platform/physics/MeshCollider.h"

#include <utility>

namespace hh {

HH_REGISTER_COMPONENT(MeshCollider);

namespace {

// Created on first use, so a source can be installed even during static initialisation.
MeshCollider::MeshSource& Source() {
    static MeshCollider::MeshSource source;
    return source;
}

}  // namespace

void MeshCollider::SetMeshSource(MeshSource source) {
    Source() = std::move(source);
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Mesh;
    // A borrowed pointer: mesh_ keeps the triangles alive.
    shape.mesh = mesh_.get();
    shape.convex = convex_;
    return shape;
}

void MeshCollider::OnEnable() {
    // Must precede Collider::OnEnable, so the mesh is there when the world receives the collider.
    if (!mesh_ && Source())
        mesh_ = Source()(gameObject());
    Collider::OnEnable();
}

}  // namespace hh
