#pragma once
// CameraCollider: keeps the view of a virtual camera's target clear of the scene's static
// geometry. Put it beside a VirtualCamera; the camera calls it each frame it is live, after it
// has placed itself (and after a CameraConfiner on the same object).
//
// The figure is the look-at target (else the follow target) plus `sightOffset` (world axes).
// The line from the figure to the camera is swept with a sphere of `radius` (a fan of five
// rays) against the colliders on `layers`. When something is in the way, the camera moves in
// along that line to `radius` short of it, never closer to the figure than `minDistance`;
// when the way clears it moves back out at `recoverSpeed` (world units per second), and is
// never further out than the way is clear. Only the position changes: the camera keeps looking
// the way it looked, so whatever is read through its rotation (stick directions) is the same
// with it or without it. Queries see colliders as they are this frame.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/camera/CameraPose.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"

namespace hh {

class VirtualCamera;

class CameraCollider : public Component {
public:
    const std::vector<std::string>& layers() const { return layers_; }
    void SetLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    glm::vec3 sightOffset() const { return sightOffset_; }
    void SetSightOffset(glm::vec3 offset) { sightOffset_ = offset; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float recoverSpeed() const { return recoverSpeed_; }
    void SetRecoverSpeed(float speed) { recoverSpeed_ = speed; }

    // Moves pose.position in when the figure is hidden from it; dt: seconds since last frame.
    // A camera that was not live in the frame before starts with nothing remembered.
    void Adjust(const VirtualCamera& camera, CameraPose& pose, float dt);

    static void Reflect(Reflector<CameraCollider>& r) {
        r.Field("layers", &CameraCollider::layers_);
        r.Field("sightOffset", &CameraCollider::sightOffset_);
        r.Field("radius", &CameraCollider::radius_);
        r.Field("minDistance", &CameraCollider::minDistance_);
        r.Field("recoverSpeed", &CameraCollider::recoverSpeed_);
    }

private:
    // How far from the figure the line toward `to` is clear, up to its length.
    float ClearDistance(glm::vec3 figure, glm::vec3 to) const;
    int Mask() const;

    std::vector<std::string> layers_{"Default"};
    glm::vec3 sightOffset_{0.f};
    float radius_ = 0.2f;
    float minDistance_ = 0.5f;
    float recoverSpeed_ = 8.f;
    // The distance used last frame, and that frame.
    float distance_ = 0.f;
    long long lastFrame_ = -2;
};

}  // namespace hh
