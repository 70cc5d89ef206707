/*
 * Holds triangle geometry and reports edits through two counters: Touch raises both, TouchMoving
 * only the version, for edits that leave the shape alone. SetTriangles checks indices against the
 * current vertices and SetVertices drops lists that its new count would break, so stored indices
 * stay inside the vertex array. RecalculateNormals relies on that and reads without checks. The
 * bounds follow SetVertices by themselves, but normals change only when set or recalculated.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <glm/geometric.hpp>

#include "platform/log/Debug.h"

namespace hh {

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextId()) {}

// The counters are left out on purpose of the list and start at 1 again; the new id keeps the
// copy's versions from being mistaken for those of the original.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      boneIndices_(other.boneIndices_),
      bindposes_(other.bindposes_),
      bounds_(other.bounds_),
      id_(NextId()) {}

uint64_t Mesh::NextId() {
    // Atomic, so meshes made on different threads get different ids. Counting starts at 1.
    static std::atomic<uint64_t> next{1};
    return next++;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // Empties each list but keeps the number of sub-meshes, so triangles can be set again without
    // a new SetSubMeshCount. The bind poses stay too.
    for (auto& list : subMeshes_)
        list.clear();
    boneIndices_.clear();
    bounds_ = Bounds();
    Touch();
}

void Mesh::SetVertices(std::span<const glm::vec3> positions) {
    // Must be taken before the assignment below replaces the old count.
    const bool sameCount = positions.size() == vertices_.size();
    vertices_.assign(positions.begin(), positions.end());
    RecalculateBounds();
    // With an unchanged count the stored indices are still valid, so the lists need no check and
    // shapeVersion_ stays.
    if (sameCount) {
        TouchMoving();
        return;
    }
    // Index lists that reach past the new vertices would draw garbage.
    const auto count = static_cast<uint32_t>(vertices_.size());
    for (auto& list : subMeshes_) {
        // One bad index drops the whole list: with 3 vertices left, (0, 1, 2, 2, 3, 0) is emptied
        // because of the 3, though its first triangle would still fit.
        if (std::any_of(list.begin(), list.end(), [&](uint32_t i) { return i >= count; }))
            list.clear();
    }
    Touch();
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) {
    normals_.assign(normals.begin(), normals.end());
    TouchMoving();
}

void Mesh::SetUVs(std::span<const glm::vec2> uvs) {
    uv_.assign(uvs.begin(), uvs.end());
    Touch();
}

void Mesh::SetColors(std::span<const Color> colors) {
    colors_.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<size_t>(std::max(count, 0)));
    Touch();
}

bool Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    std::vector<uint32_t> converted;
    converted.reserve(indices.size());
    for (int i : indices) {
        // Caught before the cast, which would turn -1 into 4294967295 and make the log line
        // misleading.
        if (i < 0) {
            Debug::LogError("Mesh '" + name_ + "': negative triangle index " + std::to_string(i));
            return false;
        }
        converted.push_back(static_cast<uint32_t>(i));
    }
    return SetTriangles(std::span<const uint32_t>(converted), subMesh);
}

bool Mesh::SetTriangles(std::span<const uint32_t> indices, int subMesh) {
    const std::string what = "Mesh '" + name_ + "': ";
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError(what + "sub-mesh " + std::to_string(subMesh) + " does not exist (" +
                        std::to_string(subMeshCount()) + " sub-meshes)");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Debug::LogError(what + std::to_string(indices.size()) +
                        " triangle indices is not a multiple of 3");
        return false;
    }
    // All indices are checked before anything is stored, so a refused call leaves the old list
    // whole. An empty span passes and clears the sub-mesh.
    for (uint32_t i : indices) {
        if (i >= vertices_.size()) {
            Debug::LogError(what + "triangle index " + std::to_string(i) + " is out of range (" +
                            std::to_string(vertices_.size()) + " vertices)");
            return false;
        }
    }
    subMeshes_[static_cast<size_t>(subMesh)].assign(indices.begin(), indices.end());
    Touch();
    return true;
}

const std::vector<uint32_t>& Mesh::triangles(int subMesh) const {
    // A shared empty list gives bad indices something to refer to after the call returns.
    static const std::vector<uint32_t> empty;
    if (subMesh < 0 || subMesh >= subMeshCount())
        return empty;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

int Mesh::triangleCount() const {
    size_t total = 0;
    for (const auto& list : subMeshes_)
        total += list.size() / 3;
    return static_cast<int>(total);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sum(vertices_.size(), glm::vec3(0.f));
    for (const auto& list : subMeshes_) {
        for (size_t t = 0; t + 2 < list.size(); t += 3) {
            const glm::vec3& a = vertices_[list[t]];
            const glm::vec3& b = vertices_[list[t + 1]];
            const glm::vec3& c = vertices_[list[t + 2]];
            // Unnormalised: longer for larger triangles, which weights by area.
            glm::vec3 n = glm::cross(b - a, c - a);
            // A vertex shared by several triangles gathers all their normals, also across
            // sub-meshes. A right triangle with legs of 2 adds a vector of length 4, one with legs
            // of 1 adds length 1.
            sum[list[t]] += n;
            sum[list[t + 1]] += n;
            sum[list[t + 2]] += n;
        }
    }
    for (auto& n : sum) {
        float len = glm::length(n);
        // Vertices in no triangle, or whose sum cancels out, get straight up, which avoids a
        // division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0.f, 1.f, 0.f);
    }
    normals_ = std::move(sum);
    TouchMoving();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values of 5 and 8 give 5 to
    // 8, not 0 to 8.
    glm::vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::SetBoneIndices(std::span<const int> boneIndices) {
    boneIndices_.assign(boneIndices.begin(), boneIndices.end());
    Touch();
}

void Mesh::SetBindposes(std::span<const glm::mat4> bindposes) {
    bindposes_.assign(bindposes.begin(), bindposes.end());
    Touch();
}

}  // namespace hh
