/*
 * Clears the path of an entering figure that has an agent, and starts a delayed return of control
 * for one that has a controller.
 */
#include "race/StopJumpTrigger.h"

#include "hideandseek/CharacterController.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/sequence/SequenceRunner.h"

namespace hh {

void StopJumpTrigger::OnTriggerEnter(Collider& other) {
    GameObject& figure = other.gameObject();
    if (auto* agent = figure.GetComponent<NavMeshAgent>())
        agent->ResetPath();
    if (auto* control = figure.GetComponent<CharacterController>())
        sequences().Start(RestoreControlAfterDelay(Ref<CharacterController>(control)));
}

// Taken by value so that the sequence holds its own Ref across the wait; a reference to the
// caller's temporary would dangle.
Sequence StopJumpTrigger::RestoreControlAfterDelay(Ref<CharacterController> control) {
    co_await Wait(kControlDelay);
    control->m_ControlEnable = true;
}

void StopJumpTrigger::Reflect(Reflector<StopJumpTrigger>&) {}

HH_REGISTER_COMPONENT(StopJumpTrigger);

}  // namespace hh
