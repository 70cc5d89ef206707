/*
 * Turns an object's pose, a field of view and two clip planes into matrices, and converts points
 * between screen and world. WorldToScreenPoint goes through the matrices, while ScreenToWorldPoint
 * works from the view's half extents, so a change to the projection must be made in both. Enabling
 * registers the camera with the scene's CameraSystem, which is also where the main camera is
 * looked up.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/camera/CameraSystem.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"

namespace hh {

HH_REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    Scene* scene = Scene::TryCurrent();
    if (scene == nullptr)
        return nullptr;
    const CameraSystem* system = scene->FindSystem<CameraSystem>();
    return system ? system->MainCamera() : nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.f, 179.f);
}

// Near is settled first because far is bounded by it: 0 and 0 become 0.0001 and slightly more, so
// the projection never divides by a zero depth range.
void Camera::SetClipPlanes(float nearDistance, float farDistance) {
    nearClip_ = std::max(nearDistance, 1e-4f);
    farClip_ = std::max(farDistance, nearClip_ * 1.001f);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::viewMatrix() const {
    // The camera's pose without scale; then flip Z so the camera's +Z becomes GL's -Z.
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.f), t.position()) * glm::toMat4(t.rotation());
    return glm::scale(glm::mat4(1.f), {1.f, 1.f, -1.f}) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveRH_NO(fieldOfView_ * kDeg2Rad, aspect(), nearClip_, farClip_);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    // Two points on one sight line, a unit of depth apart, give the direction. Away from the
    // screen centre their difference is longer than 1.
    glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, nearClip_});
    glm::vec3 farPoint = ScreenToWorldPoint({screenPoint, nearClip_ + 1.f});
    return Ray(nearPoint, farPoint - nearPoint);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    glm::vec4 eye = viewMatrix() * glm::vec4(worldPoint, 1.f);
    glm::vec4 clip = projectionMatrix() * eye;
    // Eye space looks down -Z, so the sign is turned to make depth positive in front.
    float depth = -eye.z;
    // A point on the camera plane has no projection; keep it finite.
    float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    glm::vec2 ndc{clip.x / w, clip.y / w};
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), depth};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    // Offsets of the point on the plane at unit distance, from the view's half extents.
    float halfHeight = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    float halfWidth = halfHeight * aspect();
    float ndcX = screenPoint.x / static_cast<float>(pixelWidth()) * 2.f - 1.f;
    float ndcY = screenPoint.y / static_cast<float>(pixelHeight()) * 2.f - 1.f;
    // Offsets grow with depth: at a 90 degree field of view, the middle of the top edge at depth 5
    // lies 5 up and 5 forward.
    glm::vec3 local{ndcX * halfWidth * screenPoint.z, ndcY * halfHeight * screenPoint.z,
                    screenPoint.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

void Camera::OnEnable() {
    scene().System<CameraSystem>().Add(*this);
}

void Camera::OnDisable() {
    scene().System<CameraSystem>().Remove(*this);
}

}  // namespace hh
