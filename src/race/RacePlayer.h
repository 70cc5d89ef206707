#pragma once
// RacePlayer: the player's racer. The race controller steers it (SetDestination while the
// stick is deflected, Stop while it rests); the ghost finds, pulls in and eats it, which
// leaves the race waiting for the revive decision. A revive puts it back where the ghost
// found it.

#include <glm/vec3.hpp>

#include "race/RaceCharacter.h"
#include "race/RaceStageListener.h"

namespace hh {

class RacePlayer : public RaceCharacter, public RaceStageListener {
public:
    glm::vec3 m_RevivePos{0.f};  // world position where the ghost found the player
    bool m_IsFound = false;      // the ghost holds the player

    // The controller steers the player; the stages themselves leave it alone.
    void OnPrepareStage() override {}
    void OnMovingStage() override {}
    void OnFindStage() override {}
    void OnGrabStage() override {}
    void OnWaitReplyStage() override;
    void OnSettlementStage() override;

    // Heads for a world point on the mesh. Works even while the ghost holds the player.
    void SetDestination(glm::vec3 position);
    // Stands still; changes nothing while the ghost holds the player.
    void Stop();
    // The revive: visible again, standing where it was found, facing its parent's forward.
    void OnReply();

    void OnFind() override;
    void OnGrabFinish() override;
    void OnEatFinish() override;

    static void Reflect(Reflector<RacePlayer>& r);
};

}  // namespace hh
