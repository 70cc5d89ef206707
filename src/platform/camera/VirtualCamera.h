#pragma once
// VirtualCamera: a camera placement that the brain on the main camera takes over while it is
// live. Enabling (activating its object) makes it a candidate; the live one is the highest
// priority, the most recently enabled winning ties.
//
// With a follow target the camera sits at the target's position plus the follow offset (in
// world axes, or in the target's axes with FollowSpace::Target); without one it stays where
// its own transform is. With a look-at target it turns its +Z toward the target (plus the
// look-at offset); without one it keeps its own rotation. The computed pose is written to the
// camera's own transform, so a camera whose targets are cleared stays where it last was.
//
// An enabled CameraConfiner and then an enabled CameraCollider beside it adjust the pose the
// brain gets (not the transform): the first frames a room, the second keeps the target in sight.

#include <glm/vec3.hpp>

#include "platform/camera/CameraPose.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

enum class FollowSpace { World, Target };
HH_ENUM_NAMES(FollowSpace, {{FollowSpace::World, "World"}, {FollowSpace::Target, "Target"}});

class VirtualCamera : public Component {
public:
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Targets; null clears them.
    Transform* follow() const { return follow_.TryGet(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* lookAt() const { return lookAt_.TryGet(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    glm::vec3 followOffset() const { return followOffset_; }
    void SetFollowOffset(glm::vec3 offset) { followOffset_ = offset; }
    FollowSpace followSpace() const { return followSpace_; }
    void SetFollowSpace(FollowSpace space) { followSpace_ = space; }
    glm::vec3 lookAtOffset() const { return lookAtOffset_; }
    void SetLookAtOffset(glm::vec3 offset) { lookAtOffset_ = offset; }
    // Vertical field of view in degrees that the main camera takes while this one is live.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Degrees the view keeps at least across the screen (0: no minimum). A view composed for
    // one screen shape then shows as much across on a narrower screen, and more above and
    // below, instead of losing its sides.
    float minHorizontalFieldOfView() const { return minHorizontalFieldOfView_; }
    void SetMinHorizontalFieldOfView(float degrees) { minHorizontalFieldOfView_ = degrees; }
    // The vertical field of view the main camera takes on a screen of this aspect (width /
    // height): fieldOfView, widened as the minimum across asks.
    float FieldOfViewFor(float aspect) const;

    // Moves the camera's transform after its targets and returns the resulting pose, with the
    // adjustments of its confiner and collider; dt: seconds since the last frame.
    CameraPose UpdatePose(float dt = 0.f);

    static void Reflect(Reflector<VirtualCamera>& r) {
        r.Field("priority", &VirtualCamera::priority_);
        r.Field("follow", &VirtualCamera::follow_);
        r.Field("lookAt", &VirtualCamera::lookAt_);
        r.Field("followOffset", &VirtualCamera::followOffset_);
        r.Field("followSpace", &VirtualCamera::followSpace_);
        r.Field("lookAtOffset", &VirtualCamera::lookAtOffset_);
        r.Field("fieldOfView", &VirtualCamera::fieldOfView_);
        r.Field("minHorizontalFieldOfView", &VirtualCamera::minHorizontalFieldOfView_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    glm::vec3 followOffset_{0.f, 0.f, -10.f};
    FollowSpace followSpace_ = FollowSpace::World;
    glm::vec3 lookAtOffset_{0.f};
    float fieldOfView_ = 60.f;
    float minHorizontalFieldOfView_ = 0.f;
};

}  // namespace hh
