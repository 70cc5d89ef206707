/*
 * Places a virtual camera for the frame and registers it with the scene's CameraSystem while it is
 * enabled. UpdatePose writes the followed position and the look rotation to the transform, then
 * builds a pose from it and passes that through the confiner and the collider.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/CameraSystem.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"

namespace hh {

HH_REGISTER_COMPONENT(VirtualCamera);

CameraPose VirtualCamera::UpdatePose(float dt) {
    Transform& self = transform();
    if (const Transform* target = follow_.TryGet()) {
        glm::vec3 offset = followSpace_ == FollowSpace::Target ? target->rotation() * followOffset_
                                                               : followOffset_;
        self.SetPosition(target->position() + offset);
    }
    if (const Transform* target = lookAt_.TryGet()) {
        // Measured from the position just set above; aiming before the move would lag a frame
        // behind a moving target.
        glm::vec3 toTarget = target->position() + lookAtOffset_ - self.position();
        // On top of the target there is no direction to look in: keep the rotation.
        if (glm::dot(toTarget, toTarget) > 1e-10f)
            self.SetRotation(MathUtil::LookRotation(toTarget));
    }
    const float aspect = float(Screen::width()) / float(Screen::height());
    // The adjusters change this copy, so their shifts cannot pile up in the transform from frame
    // to frame.
    CameraPose pose{self.position(), self.rotation(), FieldOfViewFor(aspect)};
    const CameraConfiner* confiner = GetComponent<CameraConfiner>();
    if (confiner != nullptr && confiner->enabled())
        confiner->Adjust(*this, pose, aspect);
    CameraCollider* collider = GetComponent<CameraCollider>();
    if (collider != nullptr && collider->enabled())
        collider->Adjust(*this, pose, dt);
    return pose;
}

float VirtualCamera::FieldOfViewFor(float aspect) const {
    if (minHorizontalFieldOfView_ <= 0.f || aspect <= 0.f)
        return fieldOfView_;
    const float halfAcross = std::tan(minHorizontalFieldOfView_ * kDeg2Rad * 0.5f);
    // With a minimum of 90 degrees halfAcross is 1: an aspect of 1.5 needs about 67.4 degrees
    // vertically and widens a 60 degree view, while an aspect of 2 needs about 53.1 and leaves it
    // at 60.
    const float needed = 2.f * std::atan(halfAcross / aspect) / kDeg2Rad;
    return std::max(fieldOfView_, needed);
}

void VirtualCamera::OnEnable() {
    scene().System<CameraSystem>().Add(*this);
}

void VirtualCamera::OnDisable() {
    scene().System<CameraSystem>().Remove(*this);
}

}  // namespace hh
