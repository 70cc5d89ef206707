/*
 * Gathers the triangles of the scene's NavMeshSources into flat arrays and finds those that
 * overlap a ground rectangle. Add extends the arrays together, so triangle t starts at t in
 * areas_, t * 9 in vertices_ and t * 4 in footprints_.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include <recastnavigation/Recast.h>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/scene/Scene.h"

namespace hh {

NavMeshGeometry NavMeshGeometry::Collect(const Scene& scene, const NavMeshSettings& settings) {
    NavMeshGeometry g;
    // A limit of 45 degrees gives about 0.707; a face tilted by 60 degrees has 0.5 and is too
    // steep.
    const float minUpNormal = std::cos(settings.agentMaxSlope * kDeg2Rad);
    std::vector<glm::vec3> corners;
    std::vector<bool> walkable;
    for (const NavMeshSource* source : scene.FindObjectsOfType<NavMeshSource>(true)) {
        corners.clear();
        walkable.clear();
        source->AppendTriangles(corners, walkable);
        for (size_t t = 0; t < walkable.size(); ++t)
            g.Add(&corners[t * 3], walkable[t], minUpNormal);
    }
    return g;
}

void NavMeshGeometry::Add(const glm::vec3* c, bool walkable, float minUpNormal) {
    glm::vec3 n = glm::cross(c[1] - c[0], c[2] - c[0]);
    float length = glm::length(n);
    // A triangle with almost no area has no usable normal, and dividing by its length would be
    // meaningless.
    if (length < 1e-9f)
        return;
    bool level = n.y / length >= minUpNormal;
    // Steep or unwalkable triangles are kept with the null area, so they can still act as
    // obstacles.
    areas_.push_back(walkable && level ? RC_WALKABLE_AREA : RC_NULL_AREA);

    glm::vec3 lo = glm::min(c[0], glm::min(c[1], c[2]));
    glm::vec3 hi = glm::max(c[0], glm::max(c[1], c[2]));
    if (areas_.size() == 1) {
        min_ = lo;
        max_ = hi;
    } else {
        min_ = glm::min(min_, lo);
        max_ = glm::max(max_, hi);
    }
    for (int k = 0; k < 3; ++k)
        vertices_.insert(vertices_.end(), {c[k].x, c[k].y, c[k].z});
    footprints_.insert(footprints_.end(), {lo.x, lo.z, hi.x, hi.z});
}

void NavMeshGeometry::Overlapping(float minX, float minZ, float maxX, float maxZ,
                                  std::vector<int>& out) const {
    out.clear();
    for (int t = 0; t < triangleCount(); ++t) {
        const float* f = &footprints_[t * 4];
        // Touching edges count as overlap.
        if (f[0] <= maxX && f[2] >= minX && f[1] <= maxZ && f[3] >= minZ)
            out.push_back(t);
    }
}

}  // namespace hh
