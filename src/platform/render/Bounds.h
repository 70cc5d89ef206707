#pragma once
// Axis-aligned box given by its centre and half-size (extents), in the space of its owner
// (mesh space for Mesh::bounds, world space for Renderer::bounds).

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace hh {

struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    Bounds() = default;
    Bounds(glm::vec3 c, glm::vec3 size) : center(c), extents(size * 0.5f) {}

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.f; }

    static Bounds FromMinMax(glm::vec3 lo, glm::vec3 hi) {
        return Bounds((lo + hi) * 0.5f, hi - lo);
    }

    // Grows the box to hold p.
    void Encapsulate(glm::vec3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(glm::vec3 p) const {
        return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
    }

    // The box around this box after an affine transform.
    Bounds Transformed(const glm::mat4& m) const {
        glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.f));
        glm::vec3 e{0.f};
        for (int axis = 0; axis < 3; ++axis)
            e += glm::abs(glm::vec3(m[axis])) * extents[axis];
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
};

}  // namespace hh
