// Scene-data registration of the race components.
#include "platform/data/Reflect.h"
#include "race/GameModeRace.h"
#include "race/RacePlayer.h"

namespace hh {

void RacePlayer::Reflect(Reflector<RacePlayer>&) {}
void GameModeRace::Reflect(Reflector<GameModeRace>& r) {
    r.Field("Player", &GameModeRace::Player);
}

HH_REGISTER_COMPONENT(RacePlayer);
HH_REGISTER_COMPONENT(GameModeRace);

}  // namespace hh
