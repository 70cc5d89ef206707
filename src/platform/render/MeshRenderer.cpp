/*
 * Supplies the mesh and world matrix to draw, or null when the object has no MeshFilter or the
 * filter has no mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh {

const Mesh* MeshRenderer::PrepareDraw(glm::mat4& localToWorld) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter)
        return nullptr;
    // Uses sharedMesh() because mesh() would make a separate copy for each object drawn.
    std::shared_ptr<Mesh> mesh = filter->sharedMesh();
    if (!mesh)
        return nullptr;
    // Written only on success; on a null return the caller's matrix is unchanged.
    localToWorld = transform().localToWorldMatrix();
    return mesh.get();  // the filter keeps it alive
}

HH_REGISTER_COMPONENT(MeshRenderer);

}  // namespace hh
