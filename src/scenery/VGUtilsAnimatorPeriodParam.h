#pragma once
// VGUtilsAnimatorPeriodParam: sets a trigger of the animator on its object after a random
// pause of PeriodMin to PeriodMax seconds, again and again while Loop is set. With UseIndex
// the trigger's name gets a random number from IndexMin to IndexMax - 1 appended ("Start2"),
// so one object can pick among several animations. Without an animator it disables itself.

#include <string>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace hh {

class Animator;

class VGUtilsAnimatorPeriodParam : public Component {
public:
    float PeriodMin = 2.f;  // seconds between triggers, both ends included
    float PeriodMax = 4.f;
    int IndexMin = 1;
    int IndexMax = 1;  // excluded, unless it equals IndexMin
    bool UseIndex = false;
    std::string ParamName = "Start";
    bool Loop = true;

    // Sets the trigger now and, with Loop, schedules the next one.
    void FireTrigger();
    // The name of the trigger set last (empty before the first).
    const std::string& lastTrigger() const { return lastTrigger_; }

    static void Reflect(Reflector<VGUtilsAnimatorPeriodParam>& r);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Schedule();
    Sequence FireAfter(float seconds);

    Ref<Animator> animator_;
    std::string lastTrigger_;
    bool started_ = false;
    SequenceHandle pending_;
};

}  // namespace hh
