#pragma once
// Frustum: the six planes of a camera's view, from its view-projection matrix (OpenGL clip
// space), to skip what cannot reach the screen before it is sent to be drawn.

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Bounds.h"

namespace hh {

class Frustum {
public:
    // `margin` widens the sides by that share of the half-screen (what is drawn a few
    // pixels outside its box, such as an outline, still shows at the edge).
    Frustum(const glm::mat4& viewProjection, float margin);

    // False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(plane, (p, 1)) >= 0
};

}  // namespace hh
