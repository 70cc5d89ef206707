#include "scenery/CoversFloor.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"

namespace hh {

void CoversFloor::OnEnable() {
    ShowFloor(false);
}

void CoversFloor::OnDisable() {
    ShowFloor(true);
}

void CoversFloor::ShowFloor(bool shown) {
    // Gone already when the scene is torn down in another order.
    if (GameObject* floor = m_FloorUnder.TryGet())
        floor->SetActive(shown);
}

void CoversFloor::Reflect(Reflector<CoversFloor>& r) {
    r.Field("m_FloorUnder", &CoversFloor::m_FloorUnder);
}

HH_REGISTER_COMPONENT(CoversFloor);

}  // namespace hh
