#include "platform/camera/CameraConfiner.h"

// The bottom edge of the picture is where the rays through the two bottom corners of the
// screen meet the floor. Sliding the camera over the floor moves that edge by the same amount,
// so the slide is worked out once from the unslid pose. A slide that would push the figure out
// of the kept middle of the picture is shortened (halving, a few times) toward no slide.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/VirtualCamera.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Transform.h"

namespace hh {

HH_REGISTER_COMPONENT(CameraConfiner);

namespace {

constexpr int kShortenings = 8;

// Where the ray from `from` along `d` meets the plane y = floor; false when it goes up.
bool OnFloor(glm::vec3 from, glm::vec3 d, float floor, glm::vec3& at) {
    if (d.y > -1e-4f || from.y <= floor)
        return false;
    at = from + d * ((floor - from.y) / d.y);
    return true;
}

// Direction of the ray through the picture point (x, y), each in -1 .. 1.
glm::vec3 Through(const CameraPose& pose, float aspect, float x, float y) {
    const float tanHalf = std::tan(pose.fieldOfView * 0.5f * kDeg2Rad);
    const glm::vec3 local(x * tanHalf * aspect, y * tanHalf, 1.f);
    return glm::normalize(pose.rotation * local);
}

// How far the interval [lo, hi] must move to lie inside [min, max]; centred when wider.
float Into(float lo, float hi, float min, float max) {
    if (hi - lo > max - min)
        return (min + max - lo - hi) * 0.5f;
    if (lo < min)
        return min - lo;
    if (hi > max)
        return max - hi;
    return 0.f;
}

}  // namespace

glm::vec3 CameraConfiner::Slide(const CameraPose& pose, float aspect) const {
    const Transform* area = area_.TryGet();
    const glm::vec3 centre = area->position();
    const glm::vec3 half = glm::abs(area->lossyScale()) * 0.5f;
    glm::vec3 left, right;
    if (!OnFloor(pose.position, Through(pose, aspect, -1.f, -1.f), centre.y, left) ||
        !OnFloor(pose.position, Through(pose, aspect, 1.f, -1.f), centre.y, right))
        return glm::vec3(0.f);  // the picture's bottom does not look down at the floor
    const float dx = Into(std::min(left.x, right.x), std::max(left.x, right.x), centre.x - half.x,
                          centre.x + half.x);
    const float dz = Into(std::min(left.z, right.z), std::max(left.z, right.z), centre.z - half.z,
                          centre.z + half.z);
    return {dx, 0.f, dz};
}

bool CameraConfiner::Keeps(const CameraPose& pose, float aspect, glm::vec3 figure) const {
    const glm::vec3 local = glm::inverse(pose.rotation) * (figure - pose.position);
    if (local.z <= 0.f)
        return false;
    const float tanHalf = std::tan(pose.fieldOfView * 0.5f * kDeg2Rad);
    const float x = local.x / (local.z * tanHalf * aspect);
    const float y = local.y / (local.z * tanHalf);
    return std::abs(x) <= keepInView_ && std::abs(y) <= keepInView_;
}

void CameraConfiner::Adjust(const VirtualCamera& camera, CameraPose& pose, float aspect) const {
    if (area_.TryGet() == nullptr || aspect <= 0.f)
        return;
    glm::vec3 slide = Slide(pose, aspect);
    if (slide == glm::vec3(0.f))
        return;
    const Transform* target = camera.follow() ? camera.follow() : camera.lookAt();
    CameraPose slid = pose;
    slid.position = pose.position + slide;
    if (target != nullptr) {
        const glm::vec3 figure = target->position() + figureOffset_;
        for (int i = 0; i < kShortenings && !Keeps(slid, aspect, figure); ++i) {
            slide *= 0.5f;
            slid.position = pose.position + slide;
        }
        if (!Keeps(slid, aspect, figure))
            return;  // the figure is only in view unslid
    }
    pose.position = slid.position;
}

}  // namespace hh
