#pragma once
// RaceGuideTrigger: the race tutorial zone. Whatever collider enters is reported to the race
// controller, which acts only on the player's racer and only until the tutorial is done.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class GameModeRace;

class RaceGuideTrigger : public Component {
public:
    Ref<GameModeRace> RaceGame;  // scene data

    static void Reflect(Reflector<RaceGuideTrigger>& r);

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hh
