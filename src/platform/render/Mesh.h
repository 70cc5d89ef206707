#pragma once
// Mesh: triangle geometry as plain data (positions, normals, texture coordinates, colours and
// one index list per sub-mesh). Needs no graphics context: a renderer uploads it lazily when
// the mesh's version changes, so a mesh rebuilt every frame (SetVertices, SetTriangles) costs
// one upload per frame.
//
// Triangles are clockwise when seen from their front side (space is left-handed), so for a
// triangle (a, b, c) the front normal is cross(b - a, c - a).
//
// Set vertices first, then triangles: SetVertices drops index lists that point past the new
// vertex count, and SetTriangles refuses (with a log line) indices past the vertex count.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Bounds.h"

namespace hh {

class Mesh {
public:
    explicit Mesh(std::string name = {});
    // A copy is a new mesh (new id) with the same data.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Removes all vertex data and triangles; keeps the name.
    void Clear();

    void SetVertices(std::span<const glm::vec3> positions);
    // Per-vertex data; a list whose size differs from the vertex count is ignored when drawn.
    void SetNormals(std::span<const glm::vec3> normals);
    void SetUVs(std::span<const glm::vec2> uvs);
    void SetColors(std::span<const Color> colors);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Sub-meshes are drawn with the renderer's material of the same index. Growing adds empty
    // lists; shrinking drops the last ones.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Three indices per triangle. Returns false and logs (naming the mesh) when the count is
    // not a multiple of 3, an index is outside the vertices, or subMesh is out of range; the
    // old triangles then stay.
    bool SetTriangles(std::span<const int> indices, int subMesh = 0);
    bool SetTriangles(std::span<const uint32_t> indices, int subMesh = 0);
    // The index list of one sub-mesh (empty for a bad index).
    const std::vector<uint32_t>& triangles(int subMesh = 0) const;
    int triangleCount() const;

    // Smooth normals from the triangles (area weighted), one per vertex.
    void RecalculateNormals();
    // Box around the vertices; also done by SetVertices.
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Rigid skinning: each vertex follows one bone (an index into the skinned renderer's bone
    // list); bindposes[i] maps mesh space to bone i's local space at bind time.
    void SetBoneIndices(std::span<const int> boneIndices);
    void SetBindposes(std::span<const glm::mat4> bindposes);
    const std::vector<int>& boneIndices() const { return boneIndices_; }
    const std::vector<glm::mat4>& bindposes() const { return bindposes_; }

    // A process-wide unique id and a counter that changes with every edit; renderers key their
    // uploaded copies on them. The shape's counter changes with every edit but those of the
    // positions (keeping their count) and normals alone, which a renderer can send again by
    // themselves.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    uint64_t shapeVersion() const { return shapeVersion_; }

private:
    void Touch() {
        ++version_;
        ++shapeVersion_;
    }
    void TouchMoving() { ++version_; }
    static uint64_t NextId();

    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_{1};
    std::vector<int> boneIndices_;
    std::vector<glm::mat4> bindposes_;
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 1;
    uint64_t shapeVersion_ = 1;
};

}  // namespace hh
