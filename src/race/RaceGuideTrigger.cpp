/*
 * Hands the object of each collider that enters to the race controller, without filtering;
 * RaceGame must be set in the scene.
 */
#include "race/RaceGuideTrigger.h"

#include "platform/data/Reflect.h"
#include "platform/physics/Collider.h"
#include "race/GameModeRace.h"

namespace hh {

void RaceGuideTrigger::OnTriggerEnter(Collider& other) {
    RaceGame->OnEnterGuideTrigger(other.gameObject());
}

void RaceGuideTrigger::Reflect(Reflector<RaceGuideTrigger>& r) {
    r.Field("RaceGame", &RaceGuideTrigger::RaceGame);
}

HH_REGISTER_COMPONENT(RaceGuideTrigger);

}  // namespace hh
