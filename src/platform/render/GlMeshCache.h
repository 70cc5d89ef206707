#pragma once
// Internal to the render module (includes GL): GPU copies of meshes, uploaded when a mesh is
// first drawn or its version changed, and freed when unused for a while.
//
// Vertex layout: position, normal, uv, colour, and a smoothed normal (the average normal of
// all vertices at the same position) that outlines push along, so hard-edged meshes such as
// cubes get closed outlines.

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
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        long long lastUsed = 0;
        std::vector<std::pair<uint32_t, uint32_t>> ranges;  // per sub-mesh: first index, count
    };

    explicit GlMeshCache(RenderStats& stats) : stats_(stats) {}
    ~GlMeshCache();

    // The uploaded mesh, bound-ready (VAO); uploads when needed.
    const Entry& Get(const Mesh& mesh, long long frame);
    // Frees meshes not drawn in the last `frames` frames.
    void Evict(long long frame, long long frames);

private:
    struct PositionHash {
        size_t operator()(const glm::vec3& p) const;
    };
    void Upload(const Mesh& mesh, Entry& e);
    // Fills smooth_ for the mesh.
    void SmoothNormals(const Mesh& mesh);

    RenderStats& stats_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_map<glm::vec3, glm::vec3, PositionHash> sums_;
    std::vector<glm::vec3> smooth_;
    std::vector<float> scratch_;
    std::vector<uint32_t> indexScratch_;
};

}  // namespace hh
