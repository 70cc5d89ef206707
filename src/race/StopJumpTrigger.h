#pragma once
// StopJumpTrigger: a landing zone at the far end of a jump pad's link. A figure that enters
// stops and forgets its destination; a figure with stick control gets it back 0.3 s later.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace hh {

class CharacterController;

class StopJumpTrigger : public Component {
public:
    static constexpr double kControlDelay = 0.3;

    static void Reflect(Reflector<StopJumpTrigger>& r);

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    static Sequence RestoreControlAfterDelay(Ref<CharacterController> control);
};

}  // namespace hh
