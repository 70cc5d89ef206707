#pragma once
// Starting tweens. Each returns a handle for From, SetDelay, SetEase, SetLoops, OnComplete
// and Kill. Durations and delays are seconds of game time.

#include <functional>
#include <glm/vec3.hpp>

#include "platform/tween/Tween.h"

namespace hh {

class Component;
class Transform;

class Tweens {
public:
    static TypedTween<glm::vec3> LocalMove(Transform& target, glm::vec3 to, float duration);
    static TypedTween<glm::vec3> Move(Transform& target, glm::vec3 to, float duration);
    static TypedTween<glm::vec3> LocalScale(Transform& target, glm::vec3 to, float duration);
    // Turns one local Euler angle (axis 0 = x, 1 = y, 2 = z) to `toDegrees`, leaving the
    // other two as they are. The start angle is read in (-180, 180].
    static TypedTween<float> LocalRotateAxis(Transform& target, int axis, float toDegrees,
                                             float duration);
    // Fades a component that implements IAlphaTarget (Image, Text...). A component without
    // alpha logs an error and gets an inactive handle.
    static TypedTween<float> Fade(Component& graphic, float toAlpha, float duration);
    // Any float, written through `set`; the tween lives as long as `owner`.
    static TypedTween<float> Value(Component& owner, float from, float to, float duration,
                                   std::function<void(float)> set);
    // Ends all tweens of a target without their completion callbacks.
    static void Kill(Component& target);
};

// Defined with the tween state; these are the value types tweens drive.
extern template class TypedTween<glm::vec3>;
extern template class TypedTween<float>;

}  // namespace hh
