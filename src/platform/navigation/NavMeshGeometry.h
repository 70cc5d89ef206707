#pragma once
// The triangle soup the navigation mesh is built from, gathered from every NavMeshSource of a
// scene (inactive ones included), with one area per triangle: walkable where the source is
// walkable and the slope allows, null (blocking only) elsewhere. Private to navigation.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace hh {

class Scene;
struct NavMeshSettings;

class NavMeshGeometry {
public:
    static NavMeshGeometry Collect(const Scene& scene, const NavMeshSettings& settings);

    bool empty() const { return areas_.empty(); }
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    const float* vertices() const { return vertices_.data(); }  // 9 floats per triangle
    const std::uint8_t* areas() const { return areas_.data(); }
    glm::vec3 boundsMin() const { return min_; }
    glm::vec3 boundsMax() const { return max_; }

    // Indices of the triangles whose footprint overlaps the x/z rectangle [min, max].
    void Overlapping(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const;
    const float* Triangle(int index) const { return vertices_.data() + index * 9; }

private:
    void Add(const glm::vec3* corners, bool walkable, float minUpNormal);

    std::vector<float> vertices_;
    std::vector<std::uint8_t> areas_;
    std::vector<float> footprints_;  // minX, minZ, maxX, maxZ per triangle
    glm::vec3 min_{0.f}, max_{0.f};
};

}  // namespace hh
