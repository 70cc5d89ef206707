/*
 * Resolves a component's mesh lazily: reads go through LoadNamedMesh, which loads from Resources
 * when the scene-data name differs from the one last handled. mesh() swaps the held mesh for a
 * private copy, so sharedMesh() returns that copy from then on.
 */
#include "platform/render/MeshFilter.h"

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/resources/Resources.h"

namespace hh {

void MeshFilter::LoadNamedMesh() const {
    if (loadedName_ == meshName_)
        return;
    loadedName_ = meshName_;
    mesh_ = meshName_.empty() ? nullptr : Resources::Load<Mesh>(meshName_.path);
}

std::shared_ptr<Mesh> MeshFilter::sharedMesh() const {
    LoadNamedMesh();
    return mesh_;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Marks the current name as handled; otherwise the next read would load it over this mesh.
    loadedName_ = meshName_;
    mesh_ = std::move(mesh);
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    LoadNamedMesh();
    // An expired ownCopy_ locks to null, which cannot match here because mesh_ is already known to
    // be non-null.
    if (!mesh_ || mesh_ == ownCopy_.lock())
        return mesh_;
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->SetName(mesh_->name() + " Instance");
    ownCopy_ = copy;
    mesh_ = std::move(copy);
    return mesh_;
}

void MeshFilter::SetPrimitive(PrimitiveType type) {
    SetSharedMesh(Resources::Load<Mesh>("Primitive/" + std::string(PrimitiveMesh::Name(type))));
}

HH_REGISTER_COMPONENT(MeshFilter);

}  // namespace hh
