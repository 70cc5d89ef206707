#pragma once
// SkinnedMeshRenderer: draws a mesh that follows bones. Skinning is rigid: each vertex moves
// with the one bone its mesh gives it (Mesh::SetBoneIndices / SetBindposes), computed on the
// CPU once per drawn frame. Without bone data or bones, the mesh is drawn at the root bone
// (or at this object when no root bone is set), like a MeshRenderer.
// Enable/disable it to show or hide the body (Renderer.h has the material rules).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Ref.h"

namespace hh {

class Transform;

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    std::shared_ptr<Mesh> sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Resource name from scene data, loaded on first use after it changes.
    const AssetPath& meshName() const { return meshName_; }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Ref<Transform> rootBone() const { return rootBone_; }
    void SetRootBone(Ref<Transform> bone) { rootBone_ = std::move(bone); }

    const Mesh* PrepareDraw(glm::mat4& localToWorld) override;

    static void Reflect(Reflector<SkinnedMeshRenderer>& r) {
        r.Base<Renderer>();
        r.Field("mesh", &SkinnedMeshRenderer::meshName_);
        r.Field("bones", &SkinnedMeshRenderer::bones_);
        r.Field("rootBone", &SkinnedMeshRenderer::rootBone_);
    }

private:
    bool CanSkin(const Mesh& mesh) const;
    void Skin(const Mesh& source);

    AssetPath meshName_;
    mutable AssetPath loadedName_;
    mutable std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    std::unique_ptr<Mesh> skinned_;              // world-space result, reused every frame
    std::pair<uint64_t, uint64_t> skinnedFrom_;  // the source's id and version it was made from
    std::vector<glm::mat4> boneMatrices_;
    std::vector<glm::vec3> positions_, normals_;
};

}  // namespace hh
