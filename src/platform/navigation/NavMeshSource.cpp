#include "platform/navigation/NavMeshSource.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

constexpr float kFillSpacing = 0.5f;  // well below any agent height

// Adds a triangle whose normal points away from inside (a point the face must not face).
void AddOutward(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, bool walkable,
                std::vector<glm::vec3>& corners, std::vector<bool>& flags) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) < 1e-12f)
        return;  // a flat box has no side faces
    if (glm::dot(n, a - inside) < 0.f)
        std::swap(b, c);
    corners.insert(corners.end(), {a, b, c});
    flags.push_back(walkable);
}

}  // namespace

HH_REGISTER_COMPONENT(NavMeshSource);

void NavMeshSource::AppendTriangles(std::vector<glm::vec3>& corners,
                                    std::vector<bool>& walkable) const {
    if (shape == NavMeshSourceShape::Box)
        AppendBox(corners, walkable);
    else
        AppendMesh(corners, walkable);
}

void NavMeshSource::AppendBox(std::vector<glm::vec3>& corners, std::vector<bool>& walkable) const {
    const glm::mat4 m = transform().localToWorldMatrix();
    std::array<glm::vec3, 8> c;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        c[i] = glm::vec3(m * glm::vec4(center + size * sign, 1.f));
    }
    const glm::vec3 mid = glm::vec3(m * glm::vec4(center, 1.f));
    // Faces as corner indices (bit 0: +x, bit 1: +y, bit 2: +z).
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4},
                                         {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}};
    const bool candidate = kind == NavMeshSourceKind::Walkable;
    for (const auto& f : kFaces) {
        AddOutward(c[f[0]], c[f[1]], c[f[2]], mid, candidate, corners, walkable);
        AddOutward(c[f[0]], c[f[2]], c[f[3]], mid, candidate, corners, walkable);
    }
    AppendFill(m, corners, walkable);
}

void NavMeshSource::AppendFill(const glm::mat4& m, std::vector<glm::vec3>& corners,
                               std::vector<bool>& walkable) const {
    // Voxels only see surfaces: without these inner floors the inside of a box taller than an
    // agent would come out as a walkable island.
    const float height = glm::length(glm::vec3(m * glm::vec4(0.f, size.y, 0.f, 0.f)));
    const int slices = static_cast<int>(height / kFillSpacing);
    for (int k = 1; k <= slices; ++k) {
        float y = center.y - 0.5f * size.y + size.y * static_cast<float>(k) / (slices + 1);
        glm::vec3 q[4];
        for (int i = 0; i < 4; ++i) {
            glm::vec3 local{center.x + size.x * ((i == 1 || i == 2) ? 0.5f : -0.5f), y,
                            center.z + size.z * (i >= 2 ? 0.5f : -0.5f)};
            q[i] = glm::vec3(m * glm::vec4(local, 1.f));
        }
        glm::vec3 below = q[0] - glm::vec3(0.f, 1.f, 0.f);
        AddOutward(q[0], q[1], q[2], below, false, corners, walkable);
        AddOutward(q[0], q[2], q[3], below, false, corners, walkable);
    }
}

void NavMeshSource::AppendMesh(std::vector<glm::vec3>& corners, std::vector<bool>& walkable) const {
    const int count = static_cast<int>(vertices.size());
    for (int index : indices) {
        if (index < 0 || index >= count) {
            Debug::LogError("NavMeshSource on " + gameObject().name() +
                            ": triangle index out of range; mesh skipped");
            return;
        }
    }
    const glm::mat4 m = transform().localToWorldMatrix();
    const bool candidate = kind == NavMeshSourceKind::Walkable;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<glm::vec3, 3> t;
        for (int k = 0; k < 3; ++k)
            t[k] = glm::vec3(m * glm::vec4(vertices[indices[i + k]], 1.f));
        // Walkability is judged on the upward normal, so either winding works.
        if (glm::cross(t[1] - t[0], t[2] - t[0]).y < 0.f)
            std::swap(t[1], t[2]);
        corners.insert(corners.end(), t.begin(), t.end());
        walkable.push_back(candidate);
    }
}

}  // namespace hh
