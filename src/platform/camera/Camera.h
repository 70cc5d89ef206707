#pragma once
// Camera: a perspective view along its object's +Z. The main camera is the one the game aims
// rays with and the renderer draws from; the camera brain moves it to the live virtual camera.
//
// Screen points are pixels of the screen (Screen::width/height) with the origin at the
// bottom-left. Matrices follow OpenGL: the view matrix maps world space to a right-handed eye
// space looking down -Z, the projection maps eye space to clip space with depth in [-1, 1].

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/data/Reflect.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/scene/Component.h"

namespace hh {

class Camera : public Component {
public:
    // The enabled camera on an active object tagged "MainCamera", else the first enabled
    // camera, in the current scene. Null when there is none.
    static Camera* main();

    // Vertical field of view in degrees, clamped to [1, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Distances of the clip planes in world units along the view; 0 < near < far.
    float nearClipPlane() const { return nearClip_; }
    float farClipPlane() const { return farClip_; }
    void SetClipPlanes(float nearDistance, float farDistance);
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // The screen the camera draws to, in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // A ray from the near plane through the screen point (pixels, bottom-left origin).
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    Ray ScreenPointToRay(glm::vec3 screenPoint) const {
        return ScreenPointToRay(glm::vec2(screenPoint));
    }
    // x, y: pixels (bottom-left origin); z: distance in front of the camera along its forward
    // in world units (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    // The inverse: the world point at screen (x, y) that lies z units in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;

    static void Reflect(Reflector<Camera>& r) {
        r.Field("fieldOfView", &Camera::fieldOfView_);
        r.Field("nearClipPlane", &Camera::nearClip_);
        r.Field("farClipPlane", &Camera::farClip_);
        r.Field("backgroundColor", &Camera::backgroundColor_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.f;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.f};
};

}  // namespace hh
