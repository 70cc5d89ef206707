/*
 * Fires an animator trigger after random waits. Schedule draws a pause and starts FireAfter, which
 * waits and calls FireTrigger; with Loop set, FireTrigger calls Schedule again, which closes the
 * circle. pending_ holds the current wait, and started_ lets OnEnable resume only once Start has
 * found an animator.
 */
#include "scenery/VGUtilsAnimatorPeriodParam.h"

#include "platform/animation/Animator.h"
#include "platform/data/Reflect.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/SequenceRunner.h"

namespace hh {

void VGUtilsAnimatorPeriodParam::Start() {
    animator_ = GetComponent<Animator>();
    if (!animator_) {
        SetEnabled(false);
        return;
    }
    started_ = true;
    Schedule();
}

// With Loop off this still gives one more trigger each time the object is shown again.
void VGUtilsAnimatorPeriodParam::OnEnable() {
    // Hiding the object dropped the pending trigger; showing it again starts the wait anew.
    if (started_ && !pending_.IsRunning())
        Schedule();
}

void VGUtilsAnimatorPeriodParam::Schedule() {
    pending_.Stop();  // one wait at a time, also when FireTrigger is called from outside
    pending_ = sequences().Start(FireAfter(Random::Range(PeriodMin, PeriodMax)));
}

Sequence VGUtilsAnimatorPeriodParam::FireAfter(float seconds) {
    co_await Wait(seconds);
    FireTrigger();
}

void VGUtilsAnimatorPeriodParam::FireTrigger() {
    std::string name = ParamName;
    // ParamName "Start" with IndexMin 1 and IndexMax 3 gives "Start1" or "Start2".
    if (UseIndex)
        name += std::to_string(Random::Range(IndexMin, IndexMax));  // IndexMin when equal
    lastTrigger_ = name;
    animator_->SetTrigger(name);
    // Called from outside, this restarts the wait; with Loop off, a wait already running goes on
    // and fires too.
    if (Loop)
        Schedule();
}

void VGUtilsAnimatorPeriodParam::Reflect(Reflector<VGUtilsAnimatorPeriodParam>& r) {
    r.Field("PeriodMin", &VGUtilsAnimatorPeriodParam::PeriodMin);
    r.Field("PeriodMax", &VGUtilsAnimatorPeriodParam::PeriodMax);
    r.Field("IndexMin", &VGUtilsAnimatorPeriodParam::IndexMin);
    r.Field("IndexMax", &VGUtilsAnimatorPeriodParam::IndexMax);
    r.Field("UseIndex", &VGUtilsAnimatorPeriodParam::UseIndex);
    r.Field("ParamName", &VGUtilsAnimatorPeriodParam::ParamName);
    r.Field("Loop", &VGUtilsAnimatorPeriodParam::Loop);
    r.Method("FireTrigger", &VGUtilsAnimatorPeriodParam::FireTrigger);
}

HH_REGISTER_COMPONENT(VGUtilsAnimatorPeriodParam);

}  // namespace hh
