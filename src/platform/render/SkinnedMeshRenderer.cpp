/*
 * Draws a mesh either rigidly skinned to bones or, when it cannot be skinned, placed whole at one
 * transform. PrepareDraw loads a pending mesh name, then chooses between the two. Skinning writes
 * world-space vertices into a mesh kept between frames, and its unchanged parts are copied again
 * when the source's id or version differs.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/render/Mesh.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"

namespace hh {

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
// Defined here, where Mesh is a complete type, because the unique_ptr member needs that to delete
// it.
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

std::shared_ptr<Mesh> SkinnedMeshRenderer::sharedMesh() const {
    if (loadedName_ != meshName_) {
        loadedName_ = meshName_;
        mesh_ = meshName_.empty() ? nullptr : Resources::Load<Mesh>(meshName_.path);
    }
    return mesh_;
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Counts the current name as loaded, so sharedMesh does not replace the assigned mesh.
    loadedName_ = meshName_;
    mesh_ = std::move(mesh);
}

const Mesh* SkinnedMeshRenderer::PrepareDraw(glm::mat4& localToWorld) {
    std::shared_ptr<Mesh> mesh = sharedMesh();
    if (!mesh)
        return nullptr;
    if (CanSkin(*mesh)) {
        Skin(*mesh);
        // The skinned vertices are already in world space; the object's matrix would move them a
        // second time.
        localToWorld = glm::mat4(1.f);
        return skinned_.get();
    }
    const Transform* at = rootBone_.TryGet();
    localToWorld = (at ? *at : transform()).localToWorldMatrix();
    return mesh.get();
}

bool SkinnedMeshRenderer::CanSkin(const Mesh& mesh) const {
    // Needs one bone index for each vertex, since Skin reads boneIndices()[i] without a check of
    // its own.
    return !bones_.empty() && mesh.boneIndices().size() == mesh.vertices().size() &&
           !mesh.bindposes().empty();
}

void SkinnedMeshRenderer::Skin(const Mesh& source) {
    // A bone that is gone (or an index past the bones) leaves its vertices where the root is.
    const glm::mat4 fallback =
        (rootBone_.TryGet() ? *rootBone_.TryGet() : transform()).localToWorldMatrix();
    boneMatrices_.resize(bones_.size());
    for (size_t b = 0; b < bones_.size(); ++b) {
        const Transform* bone = bones_[b].TryGet();
        const glm::mat4 bind =
            b < source.bindposes().size() ? source.bindposes()[b] : glm::mat4(1.f);
        // The bind matrix takes a vertex into the bone's space and the bone's matrix takes it to
        // the world. With a bind of -1 and a bone at 2 on the y axis, a vertex at 1 goes to 0 and
        // then to 2.
        boneMatrices_[b] = bone ? bone->localToWorldMatrix() * bind : fallback;
    }
    const auto& v = source.vertices();
    const auto& n = source.normals();
    positions_.resize(v.size());
    // Normals that do not match the vertices one to one are left out, and the empty array skips
    // the step below.
    normals_.resize(n.size() == v.size() ? v.size() : 0);
    for (size_t i = 0; i < v.size(); ++i) {
        const int bone = source.boneIndices()[i];
        const glm::mat4& m = bone >= 0 && static_cast<size_t>(bone) < boneMatrices_.size()
                                 ? boneMatrices_[static_cast<size_t>(bone)]
                                 : fallback;
        positions_[i] = glm::vec3(m * glm::vec4(v[i], 1.f));
        if (!normals_.empty())
            normals_[i] = glm::normalize(glm::mat3(m) * n[i]);
    }
    // Only positions and normals move: the rest is set when the source mesh is new or changed,
    // so the renderer sends the moving part alone.
    const std::pair<uint64_t, uint64_t> from{source.id(), source.version()};
    if (skinned_ && skinnedFrom_ == from) {
        skinned_->SetVertices(positions_);
        skinned_->SetNormals(normals_);
        return;
    }
    if (!skinned_)
        skinned_ = std::make_unique<Mesh>();
    skinned_->SetName(source.name() + " (Skinned)");
    skinned_->SetSubMeshCount(source.subMeshCount());
    skinned_->SetVertices(positions_);
    skinned_->SetNormals(normals_);
    skinned_->SetUVs(source.uv());
    skinned_->SetColors(source.colors());
    for (int s = 0; s < source.subMeshCount(); ++s)
        skinned_->SetTriangles(std::span<const uint32_t>(source.triangles(s)), s);
    skinnedFrom_ = from;
}

HH_REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace hh
