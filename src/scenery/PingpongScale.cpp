/*
 * Awake records the rest scale before any tween can change it, and each OnEnable starts a fresh
 * yoyo tween from there.
 */
#include "scenery/PingpongScale.h"

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace hh {

void PingpongScale::Awake() {
    restScale_ = transform().localScale();
}

void PingpongScale::OnEnable() {
    // Stops an earlier tween first, so that it cannot write over the scale reset below.
    tween_.Kill();
    transform().SetLocalScale(restScale_);
    tween_ =
        Tweens::LocalScale(transform(), TargetScale, ScaleTime).SetLoops(LoopCount, LoopType::Yoyo);
}

void PingpongScale::OnDisable() {
    tween_.Kill();
}

void PingpongScale::Reflect(Reflector<PingpongScale>& r) {
    r.Field("TargetScale", &PingpongScale::TargetScale);
    r.Field("ScaleTime", &PingpongScale::ScaleTime);
    r.Field("LoopCount", &PingpongScale::LoopCount);
}

HH_REGISTER_COMPONENT(PingpongScale);

}  // namespace hh
