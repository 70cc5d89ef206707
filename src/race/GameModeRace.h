#pragma once
// The race controller: the operations the game flow calls at each race stage.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "race/RacePlayer.h"

namespace hh {

class GameModeRace : public Component {
public:
    Ref<RacePlayer> Player;

    virtual void OnPrepareStage() {}
    virtual void OnMovingStage() {}
    virtual void OnFindStage() {}
    virtual void OnGrabStage() {}
    virtual void OnWaitReplay() {}
    virtual void OnSettlementStage() {}
    // Closes the revive panel and requests the revive advertisement.
    virtual void RaceGameHide() {}

    static void Reflect(Reflector<GameModeRace>& r);
};

}  // namespace hh
