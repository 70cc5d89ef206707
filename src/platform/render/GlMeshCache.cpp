#include "platform/render/GlMeshCache.h"

#include <cstring>
#include <glm/geometric.hpp>

#include "platform/render/GlCalls.h"
#include "platform/render/Mesh.h"

namespace hh {
namespace {

constexpr int kFloats = 15;  // position 3, normal 3, uv 2, colour 4, smooth normal 3

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
    }
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, long long frame) {
    Entry& e = entries_[mesh.id()];
    if (e.vao == 0) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = kFloats * sizeof(float);
        const int sizes[5] = {3, 3, 2, 4, 3};
        size_t offset = 0;
        for (GLuint a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<size_t>(sizes[a]);
        }
    }
    if (e.version != mesh.version())
        Upload(mesh, e);
    e.lastUsed = frame;
    return e;
}

size_t GlMeshCache::PositionHash::operator()(const glm::vec3& p) const {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof(bits));
    return (bits[0] * 73856093u) ^ (bits[1] * 19349663u) ^ (bits[2] * 83492791u);
}

void GlMeshCache::SmoothNormals(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    smooth_.assign(v.size(), glm::vec3(0.f, 1.f, 0.f));
    if (n.size() != v.size())
        return;
    sums_.clear();
    for (size_t i = 0; i < v.size(); ++i)
        sums_[v[i]] += n[i];
    for (size_t i = 0; i < v.size(); ++i) {
        glm::vec3 s = sums_[v[i]];
        smooth_[i] = glm::length(s) > 1e-6f ? glm::normalize(s) : n[i];
    }
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    SmoothNormals(mesh);
    const std::vector<glm::vec3>& smooth = smooth_;
    scratch_.resize(v.size() * kFloats);
    for (size_t i = 0; i < v.size(); ++i) {
        float* f = &scratch_[i * kFloats];
        const glm::vec3 normal = n.size() == v.size() ? n[i] : glm::vec3(0.f, 1.f, 0.f);
        const glm::vec2 t = uv.size() == v.size() ? uv[i] : glm::vec2(0.f);
        const Color col = c.size() == v.size() ? c[i] : Color::White();
        const float values[kFloats] = {v[i].x,   v[i].y, v[i].z,      normal.x,    normal.y,
                                       normal.z, t.x,    t.y,         col.r,       col.g,
                                       col.b,    col.a,  smooth[i].x, smooth[i].y, smooth[i].z};
        std::memcpy(f, values, sizeof(values));
    }
    indexScratch_.clear();
    e.ranges.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.triangles(s);
        e.ranges.emplace_back(static_cast<uint32_t>(indexScratch_.size()),
                              static_cast<uint32_t>(tris.size()));
        indexScratch_.insert(indexScratch_.end(), tris.begin(), tris.end());
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    GlCalls::BufferData(stats_, GL_ARRAY_BUFFER, scratch_.size() * sizeof(float), scratch_.data(),
                        GL_DYNAMIC_DRAW);
    GlCalls::BufferData(stats_, GL_ELEMENT_ARRAY_BUFFER, indexScratch_.size() * sizeof(uint32_t),
                        indexScratch_.data(), GL_DYNAMIC_DRAW);
    e.version = mesh.version();
}

void GlMeshCache::Evict(long long frame, long long frames) {
    std::erase_if(entries_, [&](const auto& item) {
        const Entry& e = item.second;
        if (frame - e.lastUsed <= frames)
            return false;
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
        return true;
    });
}

}  // namespace hh
