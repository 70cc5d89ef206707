#pragma once
// PingpongScale: whenever it is enabled, tweens its object's local scale to TargetScale over
// ScaleTime seconds and back, LoopCount times (-1: for ever). Each enabling starts again from
// the scale the object had when the component woke, so hiding and showing a room never
// leaves a toy stuck half-grown.

#include <glm/vec3.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hh {

class PingpongScale : public Component {
public:
    glm::vec3 TargetScale{1.f};
    float ScaleTime = 1.f;
    int LoopCount = -1;

    static void Reflect(Reflector<PingpongScale>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 restScale_{1.f};
    TweenHandle tween_;
};

}  // namespace hh
