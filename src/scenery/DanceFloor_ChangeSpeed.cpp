/*
 * Exposes the speed to scene data; Start copies it into the static tiles read.
 */
#include "scenery/DanceFloor_ChangeSpeed.h"

#include "platform/data/Reflect.h"

namespace hh {

void DanceFloor_ChangeSpeed::Reflect(Reflector<DanceFloor_ChangeSpeed>& r) {
    r.Field("animSpeedValue", &DanceFloor_ChangeSpeed::animSpeedValue);
}

HH_REGISTER_COMPONENT(DanceFloor_ChangeSpeed);

}  // namespace hh
