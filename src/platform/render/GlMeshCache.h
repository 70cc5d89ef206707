#pragma once
// Internal to the render module (includes GL): GPU copies of meshes, uploaded when a mesh is
// first drawn or changed, and freed when unused for a while.
//
// Two vertex buffers per mesh: what moves (position, normal, and a smoothed normal, the average
// normal of all vertices at the same place, that outlines push along so hard-edged meshes such
// as cubes get closed outlines) and what does not (uv, colour). A mesh whose positions and
// normals alone changed (a skinned body every frame) sends only the first again; which vertices
// share a place (the weld) is worked out once, when the mesh's shape is sent.

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

namespace hh {

class Mesh;
struct RenderStats;

class GlMeshCache {
public:
    struct Entry {
        GLuint vao = 0, moving = 0, still = 0, ibo = 0;
        uint64_t version = 0, shapeVersion = 0;
        int vertexCount = 0;
        long long lastUsed = 0;
        std::vector<std::pair<uint32_t, uint32_t>> ranges;  // per sub-mesh: first index, count
        std::vector<uint32_t> weld;  // per vertex: its place among the mesh's distinct places
        uint32_t places = 0;
    };

    explicit GlMeshCache(RenderStats& stats) : stats_(stats) {}
    ~GlMeshCache();

    // The uploaded mesh, bound-ready (VAO); uploads what changed.
    const Entry& Get(const Mesh& mesh, long long frame);
    // Frees meshes not drawn in the last `frames` frames.
    void Evict(long long frame, long long frames);

private:
    struct PositionHash {
        size_t operator()(const glm::vec3& p) const;
    };
    void Create(Entry& e);
    // Indices, uv and colour, and the weld; then the moving part.
    void UploadShape(const Mesh& mesh, Entry& e);
    // Positions, normals and smoothed normals.
    void UploadMoving(const Mesh& mesh, Entry& e, bool sameSize);
    static void Weld(const Mesh& mesh, Entry& e);

    RenderStats& stats_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<glm::vec3> sums_;
    std::vector<float> scratch_;
    std::vector<uint32_t> indexScratch_;
};

}  // namespace hh
