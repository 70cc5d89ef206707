/*
 * Steers the player's racer and tracks whether the ghost holds it. OnFind sets m_IsFound, which
 * makes Stop do nothing until OnReply or Settlement clears it.
 */
#include "race/RacePlayer.h"

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"

namespace hh {

void RacePlayer::OnWaitReplyStage() {
    SetAgentEnabled(false);
}

void RacePlayer::OnSettlementStage() {
    // Cleared first, or Stop would return at once and leave the agent and the moving state as they
    // were.
    m_IsFound = false;
    Stop();
    Resume();
}

void RacePlayer::SetDestination(glm::vec3 position) {
    SetAgentEnabled(true);
    m_Agent->SetDestination(position);
    SetMoving(true);
    SetCaught(false);
}

void RacePlayer::Stop() {
    if (m_IsFound)
        return;
    SetAgentEnabled(false);
    SetMoving(false);
    SetCaught(false);
}

void RacePlayer::OnReply() {
    gameObject().SetActive(true);
    transform().SetPosition(m_RevivePos);
    transform().SetLocalEulerAngles(glm::vec3(0.f));
    SetAgentEnabled(true);
    SetMoving(false);
    SetCaught(false);
    m_IsFound = false;
}

void RacePlayer::OnFind() {
    m_IsFound = true;
    // Saved at the moment of the find, before the ghost pulls the racer away, so a revive can
    // return it here.
    m_RevivePos = transform().position();
    RaceCharacter::OnFind();
}

void RacePlayer::OnGrabFinish() {
    gameObject().SetActive(false);
    SetAgentEnabled(false);
}

void RacePlayer::OnEatFinish() {
    GameFlow& game = GameFlow::Instance();
    // The result is set before the stage, so it is already in place when the stage changes.
    game.SetIsWin(false);
    game.SetRaceStage(RaceStage::WaitReply);
}

void RacePlayer::Reflect(Reflector<RacePlayer>& r) {
    r.Base<RaceCharacter>();
    r.Method("Stop", &RacePlayer::Stop);
    r.Method("OnReply", &RacePlayer::OnReply);
}

HH_REGISTER_COMPONENT(RacePlayer);

}  // namespace hh
