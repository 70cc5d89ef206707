/*
 * Switches an NPC racer's agent and running state as the race stages change. Moving and the
 * closing of the tutorial tip share RunToFinish.
 */
#include "race/RaceNpc.h"

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace hh {

void RaceNpc::OnPrepareStage() {
    gameObject().SetActive(true);
    Transform& self = transform();
    // The current scale is read as the goal before From sets the tiny start, so the racer grows
    // back to its own size.
    Tweens::LocalScale(self, self.localScale(), kPopInSeconds).From(glm::vec3(kPopInScale));
}

void RaceNpc::OnMovingStage() {
    RunToFinish();
}

void RaceNpc::OnGuideFinsh() {
    RunToFinish();
}

void RaceNpc::RunToFinish() {
    // An eaten racer is inactive and must not be sent running again.
    if (!gameObject().activeSelf())
        return;
    // The agent has to be on before it is given a destination.
    SetAgentEnabled(true);
    SetMoving(true);
    m_Agent->SetDestination(TargetTrans->position());
}

void RaceNpc::OnFindStage() {
    if (!gameObject().activeSelf())
        return;
    SetAgentEnabled(false);
    SetMoving(false);
}

void RaceNpc::OnWaitReplyStage() {
    SetAgentEnabled(false);
}

void RaceNpc::OnSettlementStage() {
    Resume();
}

void RaceNpc::OnFind() {
    RaceCharacter::OnFind();
    GameFlow::Instance().RaceGrabTime += 1;
}

void RaceNpc::OnGrabFinish() {
    Resume();
}

void RaceNpc::Reflect(Reflector<RaceNpc>& r) {
    r.Base<RaceCharacter>();
}

HH_REGISTER_COMPONENT(RaceNpc);

}  // namespace hh
