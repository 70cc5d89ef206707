/*
 * Holds what all racers share: the reset after a race and the reactions to the tutorial tip and
 * the ghost. The reactions work through small helpers that switch the agent and the animation
 * flags. Start must have run before them, since it looks up both components.
 */
#include "race/RaceCharacter.h"

#include "platform/animation/Animator.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace hh {

void RaceCharacter::Start() {
    ResumeObject::Start();
    m_Agent = GetComponent<NavMeshAgent>();
    m_Animator = GetComponent<Animator>();
}

void RaceCharacter::SetAgentEnabled(bool enabled) {
    m_Agent->SetEnabled(enabled);
}

void RaceCharacter::SetMoving(bool moving) {
    m_Animator->SetBool(kMovingFlag, moving);
}

void RaceCharacter::SetCaught(bool caught) {
    m_Animator->SetBool(kCaughtFlag, caught);
}

void RaceCharacter::Resume() {
    // A pull toward the hand ends in the same frame as the grab: stop it, or its last step
    // would undo the reset.
    Tweens::Kill(transform());
    ResumeObject::Resume();
    gameObject().SetActive(false);
    SetAgentEnabled(false);
    SetMoving(false);
    SetCaught(false);
}

void RaceCharacter::OnGuideBegin() {
    SetAgentEnabled(false);
    SetMoving(false);
}

void RaceCharacter::OnGuideFinsh() {
    // Only the agent comes back; the moving flag stays false until something else sets it.
    SetAgentEnabled(true);
}

void RaceCharacter::OnFind() {
    // OnGrab tweens this transform next, and an agent left on would steer it at the same time.
    SetAgentEnabled(false);
    SetMoving(false);
    SetCaught(true);
}

void RaceCharacter::OnGrab(glm::vec3 position, float seconds) {
    // No handle to the tween is kept; Resume stops it by killing the tweens on this transform.
    Tweens::Move(transform(), position, seconds);
}

void RaceCharacter::Reflect(Reflector<RaceCharacter>& r) {
    r.Base<ResumeObject>();
    r.Field("TargetTrans", &RaceCharacter::TargetTrans);
    r.Method("OnGuideBegin", &RaceCharacter::OnGuideBegin);
    // The name is matched as text, so its spelling has to stay as it is.
    r.Method("OnGuideFinsh", &RaceCharacter::OnGuideFinsh);
    r.Method("OnFind", &RaceCharacter::OnFind);
    r.Method("OnGrabFinish", &RaceCharacter::OnGrabFinish);
    r.Method("OnEatFinish", &RaceCharacter::OnEatFinish);
}

HH_REGISTER_COMPONENT(RaceCharacter);

}  // namespace hh
