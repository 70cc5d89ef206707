#include "platform/physics/WorldPose.h"

#include "platform/scene/Transform.h"

namespace hh {

WorldPose WorldPose::Of(const Transform& transform) {
    WorldPose pose;
    pose.position = transform.localPosition();
    pose.rotation = transform.localRotation();
    pose.scale = transform.localScale();
    // Each parent maps the point through its full matrix, as Transform::position() does.
    for (const Transform* p = transform.parent(); p != nullptr; p = p->parent()) {
        glm::vec3 s = p->localScale();
        glm::quat r = p->localRotation();
        pose.position = p->localPosition() + r * (s * pose.position);
        pose.rotation = r * pose.rotation;
        pose.scale = s * pose.scale;
    }
    return pose;
}

}  // namespace hh
