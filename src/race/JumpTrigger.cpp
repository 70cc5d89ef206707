/*
 * Sends figures that enter the pad's trigger across the link on the pad's object. Start finds the
 * link and the z range its landing spot may use; every launch of a figure with an agent then moves
 * that spot within the range. The player reaches Launch through a guide callback, other figures
 * directly. All launches share the one end transform, so each shift starts from where the last one
 * left it.
 */
#include "race/JumpTrigger.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "core/GuideManager.h"
#include "core/SoundManager.h"
#include "hideandseek/CharacterController.h"
#include "hideandseek/GameCharacter.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "race/AgentLinkMover.h"
#include "race/StopJumpTrigger.h"

namespace hh {
namespace {

constexpr const char* kLaunchSound = "使用蹦床";

}  // namespace

void JumpTrigger::Start() {
    m_Link = GetComponent<OffMeshLink>();
    // Needs m_Link, because the range is measured from the link's end transform.
    FindLandingRange();
}

// The landing zone whose box holds the spot where the scene put the landing (across x and
// z) bounds the spot's wandering.
void JumpTrigger::FindLandingRange() {
    const glm::vec3 home = m_Link->endTransform->position();
    // Fallback for a spot that no zone holds: a home z of 10 gives the range 9 to 11.
    m_LandingMinZ = home.z - kLandingShift;
    m_LandingMaxZ = home.z + kLandingShift;
    for (StopJumpTrigger* zone : scene().FindObjectsOfType<StopJumpTrigger>(true)) {
        auto* box = zone->GetComponent<BoxCollider>();
        if (box == nullptr)
            continue;
        // Inverted bounds, so the first corner replaces both.
        glm::vec3 lo(1e30f), hi(-1e30f);
        // The three bits of the corner number pick the side on x, y and z: corner 5 (binary 101)
        // is +x, -y, +z. Taking all eight corners to world space gives correct bounds for a
        // rotated box too.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                 (corner & 4) ? 0.5f : -0.5f);
            const glm::vec3 p =
                zone->transform().TransformPoint(box->center() + sign * box->size());
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Height is not compared, and the first zone that holds the spot wins.
        if (home.x >= lo.x && home.x <= hi.x && home.z >= lo.z && home.z <= hi.z) {
            m_LandingMinZ = lo.z;
            m_LandingMaxZ = hi.z;
            return;
        }
    }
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
    // The figure gets its agent back whatever became of the pad; a pad that is gone launches
    // nobody.
    auto launch = IfAlive(this, &JumpTrigger::Launch);
    GuideManager::Instance().CheckGuide(GuideStage::Trampline,
                                        IfAlive(agent, [launch](NavMeshAgent& standing) {
                                            // The agent must be on again before Launch gives it a
                                            // destination.
                                            standing.SetEnabled(true);
                                            launch(standing.gameObject());
                                        }));
}

void JumpTrigger::Launch(GameObject& other) {
    if (auto* agent = other.GetComponent<NavMeshAgent>()) {
        other.RequireComponent<AgentLinkMover>().RunLoopOn(*this);
        Transform& landing = *m_Link->endTransform;
        glm::vec3 spot = landing.position();
        // In a range of 9 to 11, a spot at 10.5 shifted by 0.8 would reach 11.3 and is held at 11.
        spot.z = std::clamp(spot.z + Random::Range(-kLandingShift, kLandingShift), m_LandingMinZ,
                            m_LandingMaxZ);
        landing.SetPosition(spot);
        agent->SetDestination(landing.position());
        SoundManager::Instance().PlayAudioByName(kLaunchSound);
    }
    // Checked apart from the agent, so a figure without one still loses stick control. This class
    // does not give it back.
    if (auto* control = other.GetComponent<CharacterController>())
        control->m_ControlEnable = false;
}

void JumpTrigger::Reflect(Reflector<JumpTrigger>&) {}

HH_REGISTER_COMPONENT(JumpTrigger);

}  // namespace hh
