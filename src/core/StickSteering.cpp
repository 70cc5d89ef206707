/*
 * Turns a stick reading into a walk target in two steps: Direction yields a flat unit heading, and
 * Target asks the mesh for a position near the point ahead. An empty result from either means no
 * move.
 */
#include "core/StickSteering.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Camera.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Transform.h"

namespace hh {

std::optional<glm::vec3> StickSteering::Direction(glm::vec2 stick) {
    double length =
        std::sqrt(static_cast<double>(stick.x) * stick.x + static_cast<double>(stick.y) * stick.y);
    if (length < kMinStick)
        return std::nullopt;
    glm::vec3 d(stick.x, 0.f, stick.y);
    if (Camera* camera = Camera::main())
        d = camera->transform().rotation() * d;
    d.y = 0.f;
    // A camera looking straight down the stick's axis leaves no ground direction to walk.
    if (glm::length(d) < 1e-6f)
        return std::nullopt;
    // Camera pitch and stick strength both drop out here: sticks of 0.2 and 1 aim equally far
    // ahead.
    return glm::normalize(d);
}

std::optional<glm::vec3> StickSteering::Target(glm::vec2 stick, glm::vec3 from) {
    std::optional<glm::vec3> d = Direction(stick);
    if (!d)
        return std::nullopt;
    return NavMesh::SamplePosition(from + kLookAhead * *d, kSampleDistance);
}

}  // namespace hh
