#include "platform/camera/CameraCollider.h"

// The sweep is a fan of rays rather than a true sphere cast: the centre line and four lines
// `radius` off it, which catch the edges of walls and door frames that a single line would
// slip past. A ray that starts inside a collider does not see it, so the rays start at the
// figure, which stands in free space, and go out toward the camera.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/camera/VirtualCamera.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh {

HH_REGISTER_COMPONENT(CameraCollider);

namespace {

// Two unit vectors square to the unit vector d and to each other.
void Perpendiculars(glm::vec3 d, glm::vec3& u, glm::vec3& v) {
    const glm::vec3 up =
        std::abs(d.y) < 0.99f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
    u = glm::normalize(glm::cross(up, d));
    v = glm::cross(d, u);
}

}  // namespace

int CameraCollider::Mask() const {
    int mask = 0;
    for (const std::string& name : layers_) {
        const int layer = LayerMask::NameToLayer(name);
        if (layer >= 0)
            mask |= 1 << layer;
    }
    return mask;
}

float CameraCollider::ClearDistance(glm::vec3 figure, glm::vec3 to) const {
    const glm::vec3 line = to - figure;
    const float length = glm::length(line);
    if (length < 1e-4f)
        return length;
    const glm::vec3 d = line / length;
    glm::vec3 u, v;
    Perpendiculars(d, u, v);
    const glm::vec3 offsets[] = {glm::vec3(0.f), u * radius_, -u * radius_, v * radius_,
                                 -v * radius_};
    const int mask = Mask();
    float clear = length;
    for (const glm::vec3& offset : offsets) {
        RaycastHit hit;
        if (Physics::Raycast(Ray(figure + offset, d), hit, length + radius_, mask))
            clear = std::min(clear, hit.distance - radius_);
    }
    return std::max(clear, 0.f);
}

void CameraCollider::Adjust(const VirtualCamera& camera, CameraPose& pose, float dt) {
    const Transform* target = camera.lookAt() ? camera.lookAt() : camera.follow();
    const long long frame = scene().clock().frameCount;
    const bool continuing = lastFrame_ == frame - 1;
    lastFrame_ = frame;
    if (target == nullptr)
        return;
    const glm::vec3 figure = target->position() + sightOffset_;
    const glm::vec3 out = pose.position - figure;
    const float wanted = glm::length(out);
    if (wanted < 1e-4f)
        return;
    const float clear =
        std::max(ClearDistance(figure, pose.position), std::min(minDistance_, wanted));
    // In at once when something comes between; back out gently when it has gone.
    float distance = std::min(wanted, clear);
    if (continuing)
        distance = std::min(distance, distance_ + recoverSpeed_ * dt);
    distance_ = distance;
    if (distance < wanted)
        pose.position = figure + out * (distance / wanted);
}

}  // namespace hh
