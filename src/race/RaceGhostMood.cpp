/*
 * Derives one mood from the shared race stage and, while the stage is Moving, from the
 * controller's look timer; it keeps no state of its own.
 */
#include "race/RaceGhostMood.h"

#include "core/GameFlow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "race/GameModeRace.h"

namespace hh {

RaceGhostMood GhostMoodOf(const GameModeRace* race, const Transform* ghost, float warnSeconds) {
    if (!GameFlow::HasInstance() || ghost == nullptr || !ghost->gameObject().activeInHierarchy())
        return RaceGhostMood::Hidden;
    switch (GameFlow::Instance().RaceStage()) {
        case RaceStage::Moving:
            // With m_LookInterval 10 and warnSeconds 4, the warning starts once the timer passes
            // 6. Without a controller the mood stays Calm.
            if (race != nullptr && race->m_LookTimer > race->m_LookInterval - warnSeconds)
                return RaceGhostMood::Warning;
            return RaceGhostMood::Calm;
        case RaceStage::Find:
            return RaceGhostMood::Looking;
        case RaceStage::Grab:
            return RaceGhostMood::Eating;
        // Prepare, WaitReply and Settlement end up here.
        default:
            return RaceGhostMood::Hidden;
    }
}

}  // namespace hh
