/*
 * Keeps one set of GL buffers per mesh id and brings it up to date when a mesh is asked for. Get
 * compares the stored versions with the mesh's: a shape change runs UploadShape, which also welds
 * and ends in UploadMoving, while a plain version change runs UploadMoving alone. The scratch
 * vectors are shared by all meshes, so each upload must hand its data to GL before the next one
 * refills them. Evict drops entries by the frame number that Get stamped on them.
 */
#include "platform/render/GlMeshCache.h"

#include <cstring>
#include <glm/geometric.hpp>

#include "platform/render/GlCalls.h"
#include "platform/render/Mesh.h"

namespace hh {
namespace {

constexpr int kMovingFloats = 9;  // position 3, normal 3, smoothed normal 3
constexpr int kStillFloats = 6;   // uv 2, colour 4
// The vertex layout set up in Create uses these attribute slots, so shaders drawing these meshes
// must read their inputs from the same ones.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kSmoothNormal = 4;

// Stride and offset count floats, not bytes: the smoothed normal, stride 9 and offset 6, becomes
// 36 and 24 bytes.
void Attribute(GLuint index, int size, int stride, int offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(stride * sizeof(float)),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
}

void Delete(const GlMeshCache::Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    const GLuint buffers[3] = {e.moving, e.still, e.ibo};
    glDeleteBuffers(3, buffers);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_)
        Delete(e);
}

// The VAO records the index buffer binding and, for each attribute, the array buffer bound at that
// moment, so each buffer must be bound before its attributes. Later uploads can resize the buffers
// without repeating this.
void GlMeshCache::Create(Entry& e) {
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(1, &e.moving);
    glGenBuffers(1, &e.still);
    glGenBuffers(1, &e.ibo);
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, e.moving);
    Attribute(kPosition, 3, kMovingFloats, 0);
    Attribute(kNormal, 3, kMovingFloats, 3);
    Attribute(kSmoothNormal, 3, kMovingFloats, 6);
    glBindBuffer(GL_ARRAY_BUFFER, e.still);
    Attribute(kUv, 2, kStillFloats, 0);
    Attribute(kColor, 4, kStillFloats, 2);
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, long long frame) {
    Entry& e = entries_[mesh.id()];
    if (e.vao == 0)
        Create(e);
    // The vertex count is compared too because UploadMoving with sameSize overwrites the buffer in
    // place, which needs the size of the last full upload.
    if (e.shapeVersion != mesh.shapeVersion() || e.vertexCount != mesh.vertexCount())
        UploadShape(mesh, e);
    else if (e.version != mesh.version())
        UploadMoving(mesh, e, true);
    e.lastUsed = frame;
    return e;
}

size_t GlMeshCache::PositionHash::operator()(const glm::vec3& p) const {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof(bits));
    return (bits[0] * 73856093u) ^ (bits[1] * 19349663u) ^ (bits[2] * 83492791u);
}

// Numbers the distinct positions in order of first appearance: vertices at A, B, A give weld 0, 1,
// 0 and places 2. Positions are compared exactly, without a tolerance.
void GlMeshCache::Weld(const Mesh& mesh, Entry& e) {
    std::unordered_map<glm::vec3, uint32_t, PositionHash> places;
    const auto& v = mesh.vertices();
    e.weld.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        e.weld[i] = places.try_emplace(v[i], static_cast<uint32_t>(places.size())).first->second;
    e.places = static_cast<uint32_t>(places.size());
}

void GlMeshCache::UploadShape(const Mesh& mesh, Entry& e) {
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    const size_t n = static_cast<size_t>(mesh.vertexCount());
    scratch_.resize(n * kStillFloats);
    for (size_t i = 0; i < n; ++i) {
        // An array whose length differs from the vertex count is replaced as a whole by zero uv or
        // white.
        const glm::vec2 t = uv.size() == n ? uv[i] : glm::vec2(0.f);
        const Color col = c.size() == n ? c[i] : Color::White();
        const float values[kStillFloats] = {t.x, t.y, col.r, col.g, col.b, col.a};
        std::memcpy(&scratch_[i * kStillFloats], values, sizeof(values));
    }
    indexScratch_.clear();
    e.ranges.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.triangles(s);
        // Counted in indices, not bytes: sub-meshes of 6 and 12 indices give (0, 6) and (6, 12).
        e.ranges.emplace_back(static_cast<uint32_t>(indexScratch_.size()),
                              static_cast<uint32_t>(tris.size()));
        indexScratch_.insert(indexScratch_.end(), tris.begin(), tris.end());
    }
    // The index buffer binding belongs to the VAO, so this must be bound before the index upload
    // below.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.still);
    GlCalls::BufferData(stats_, GL_ARRAY_BUFFER, scratch_.size() * sizeof(float), scratch_.data(),
                        GL_STATIC_DRAW);
    GlCalls::BufferData(stats_, GL_ELEMENT_ARRAY_BUFFER, indexScratch_.size() * sizeof(uint32_t),
                        indexScratch_.data(), GL_STATIC_DRAW);
    // UploadMoving reads the weld and reuses scratch_, so it comes after both the weld and the uv
    // and colour upload.
    Weld(mesh, e);
    UploadMoving(mesh, e, false);
    e.shapeVersion = mesh.shapeVersion();
    e.vertexCount = mesh.vertexCount();
}

void GlMeshCache::UploadMoving(const Mesh& mesh, Entry& e, bool sameSize) {
    const auto& v = mesh.vertices();
    const auto& normals = mesh.normals();
    const bool hasNormals = normals.size() == v.size();
    // One sum per distinct place. At a cube corner the normals along x, y and z add up to (1, 1,
    // 1), which normalizes to about 0.577 on each axis for all vertices there.
    sums_.assign(e.places, glm::vec3(0.f));
    if (hasNormals) {
        for (size_t i = 0; i < v.size(); ++i)
            sums_[e.weld[i]] += normals[i];
    }
    scratch_.resize(v.size() * kMovingFloats);
    for (size_t i = 0; i < v.size(); ++i) {
        const glm::vec3 n = hasNormals ? normals[i] : glm::vec3(0.f, 1.f, 0.f);
        const glm::vec3 s = sums_[e.weld[i]];
        // Opposite normals can cancel out, and normalizing a zero vector would give NaN, so such a
        // vertex keeps its own normal.
        const glm::vec3 smooth = !hasNormals              ? glm::vec3(0.f, 1.f, 0.f)
                                 : glm::length(s) > 1e-6f ? glm::normalize(s)
                                                          : n;
        const float values[kMovingFloats] = {v[i].x, v[i].y,   v[i].z,   n.x,     n.y,
                                             n.z,    smooth.x, smooth.y, smooth.z};
        std::memcpy(&scratch_[i * kMovingFloats], values, sizeof(values));
    }
    glBindBuffer(GL_ARRAY_BUFFER, e.moving);
    const size_t bytes = scratch_.size() * sizeof(float);
    if (sameSize)
        GlCalls::BufferSubData(stats_, GL_ARRAY_BUFFER, bytes, scratch_.data());
    else
        GlCalls::BufferData(stats_, GL_ARRAY_BUFFER, bytes, scratch_.data(), GL_DYNAMIC_DRAW);
    e.version = mesh.version();
}

void GlMeshCache::Evict(long long frame, long long frames) {
    // An entry has no destructor that frees its GL objects, so they are deleted before it is
    // erased. With frames at 300, an age of 300 stays and 301 goes.
    std::erase_if(entries_, [&](const auto& item) {
        if (frame - item.second.lastUsed <= frames)
            return false;
        Delete(item.second);
        return true;
    });
}

}  // namespace hh
