#pragma once
// MeshFilter: holds the mesh that the MeshRenderer on the same object draws.
// - sharedMesh(): the mesh as assigned, possibly shared with other objects.
// - mesh(): this object's own copy, made on the first call (later calls return it), for
//   edits that must not reach other objects. A mesh built in code and assigned with
//   SetSharedMesh can be edited directly.
// Scene data names the mesh by resource name: "Primitive/Cube" or "Mesh/Chair".

#include <memory>

#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"

namespace hh {

class Mesh;
enum class PrimitiveType;

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    std::shared_ptr<Mesh> mesh();
    // Shares the built-in mesh of that type.
    void SetPrimitive(PrimitiveType type);

    // Resource name from scene data; loaded on first use after it changes. Assigning a mesh
    // from code takes precedence.
    const AssetPath& meshName() const { return meshName_; }
    void SetMeshName(AssetPath name) { meshName_ = std::move(name); }

    static void Reflect(Reflector<MeshFilter>& r) { r.Field("mesh", &MeshFilter::meshName_); }

private:
    void LoadNamedMesh() const;

    AssetPath meshName_;
    mutable AssetPath loadedName_;
    mutable std::shared_ptr<Mesh> mesh_;
    std::weak_ptr<Mesh> ownCopy_;
};

}  // namespace hh
