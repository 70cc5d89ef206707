/*
 * Lets MeshCollider get collision geometry from the mesh held by an object's MeshFilter, through a
 * function registered once at setup.
 */
#include "app/EngineHooks.h"

#include <memory>

#include "platform/physics/CollisionMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace hh {
namespace {

// Null when the object has no filter or its filter holds no mesh; otherwise each call builds a new
// CollisionMesh.
std::shared_ptr<const CollisionMesh> MeshOf(const GameObject& object) {
    MeshFilter* filter = object.GetComponent<MeshFilter>();
    if (filter == nullptr)
        return nullptr;
    std::shared_ptr<Mesh> mesh = filter->sharedMesh();
    if (!mesh)
        return nullptr;
    auto collision = std::make_shared<CollisionMesh>();
    collision->vertices = mesh->vertices();
    collision->indices = mesh->triangles();
    return collision;
}

}  // namespace

void EngineHooks::Install() {
    MeshCollider::SetMeshSource(MeshOf);
}

}  // namespace hh
