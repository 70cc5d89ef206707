#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraSystem.h"
#include "platform/scene/Scene.h"

namespace hh {

HH_REGISTER_COMPONENT(VirtualCamera);

CameraPose VirtualCamera::UpdatePose() {
    Transform& self = transform();
    if (const Transform* target = follow_.TryGet()) {
        glm::vec3 offset = followSpace_ == FollowSpace::Target ? target->rotation() * followOffset_
                                                               : followOffset_;
        self.SetPosition(target->position() + offset);
    }
    if (const Transform* target = lookAt_.TryGet()) {
        glm::vec3 toTarget = target->position() + lookAtOffset_ - self.position();
        // On top of the target there is no direction to look in: keep the rotation.
        if (glm::dot(toTarget, toTarget) > 1e-10f)
            self.SetRotation(MathUtil::LookRotation(toTarget));
    }
    return {self.position(), self.rotation(), fieldOfView_};
}

void VirtualCamera::OnEnable() {
    scene().System<CameraSystem>().Add(*this);
}

void VirtualCamera::OnDisable() {
    scene().System<CameraSystem>().Remove(*this);
}

}  // namespace hh
