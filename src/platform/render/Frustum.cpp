#include "platform/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace hh {

Frustum::Frustum(const glm::mat4& viewProjection, float margin) {
    // Rows of the matrix: a point is inside when -w <= x, y, z <= w in clip space; the sides
    // take w * (1 + margin).
    const glm::mat4 t = glm::transpose(viewProjection);
    const glm::vec4 x = t[0], y = t[1], z = t[2], w = t[3];
    const glm::vec4 wide = w * (1.f + margin);
    planes_ = {wide + x, wide - x, wide + y, wide - y, w + z, w - z};
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        // The box's corner farthest along the plane's normal.
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.f)
            return false;
    }
    return true;
}

}  // namespace hh
