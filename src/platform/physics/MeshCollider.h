#pragma once
// A collider made of triangles. Give it a mesh with SetMesh; a collider that has none when it
// enters the world asks the mesh source (installed by the renderer, which reads the object's
// mesh filter). A non-convex mesh never moves with physics: on an object with a non-kinematic
// Rigidbody it stays a fixed shape that follows the transform. Set convex to let it take part
// in the body as the convex hull of its vertices.

#include <functional>
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

namespace hh {

class GameObject;

class MeshCollider : public Collider {
public:
    using MeshSource = std::function<std::shared_ptr<const CollisionMesh>(const GameObject&)>;
    // The lookup used when a collider without a mesh enters the world. Empty: none.
    static void SetMeshSource(MeshSource source);

    const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    ColliderShape Shape() const override;

    // The triangles come from the mesh source (the object's mesh filter), not scene data.
    static void Reflect(Reflector<MeshCollider>& r) {
        r.Base<Collider>();
        r.Field("convex", &MeshCollider::convex_);
    }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

}  // namespace hh
