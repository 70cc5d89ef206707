#include "race/JumpTrigger.h"

#include <glm/vec3.hpp>

#include "core/GuideManager.h"
#include "core/SoundManager.h"
#include "hideandseek/CharacterController.h"
#include "hideandseek/GameCharacter.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"
#include "platform/sequence/SequenceRunner.h"
#include "race/AgentLinkMover.h"

namespace hh {
namespace {

constexpr const char* kLaunchSound = "使用蹦床";

}  // namespace

void JumpTrigger::Start() {
    m_Link = GetComponent<OffMeshLink>();
}

void JumpTrigger::OnTriggerEnter(Collider& other) {
    GameObject& figure = other.gameObject();
    auto* character = figure.GetComponent<GameCharacter>();
    if (character == nullptr || !character->m_IsPlayer) {
        Launch(figure);
        return;
    }
    // The player stands on the pad until the pad tip (first time only) is tapped away.
    Ref<NavMeshAgent> agent(figure.GetComponent<NavMeshAgent>());
    agent->SetEnabled(false);
    Ref<JumpTrigger> self(this);
    Ref<GameObject> launched(&figure);
    GuideManager::Instance().CheckGuide(GuideStage::Trampline, [self, agent, launched] {
        agent->SetEnabled(true);
        self->Launch(*launched);
    });
}

void JumpTrigger::Launch(GameObject& other) {
    if (auto* agent = other.GetComponent<NavMeshAgent>()) {
        RestartLoop(other.RequireComponent<AgentLinkMover>());
        Transform& landing = *m_Link->endTransform;
        float shift = Random::Range(-kLandingShift, kLandingShift);
        landing.SetPosition(landing.position() + glm::vec3(0.f, 0.f, shift));
        agent->SetDestination(landing.position());
        SoundManager::Instance().PlayAudioByName(kLaunchSound);
    }
    if (auto* control = other.GetComponent<CharacterController>())
        control->m_ControlEnable = false;
}

void JumpTrigger::RestartLoop(AgentLinkMover& mover) {
    std::erase_if(m_Loops, [](const auto& loop) { return !loop.first.IsAlive(); });
    for (auto& [owner, handle] : m_Loops) {
        if (owner.TryGet() == &mover) {
            handle.Stop();
            handle = sequences().Start(mover.EnableLink());
            return;
        }
    }
    m_Loops.emplace_back(Ref<AgentLinkMover>(&mover), sequences().Start(mover.EnableLink()));
}

void JumpTrigger::Reflect(Reflector<JumpTrigger>&) {}

HH_REGISTER_COMPONENT(JumpTrigger);

}  // namespace hh
