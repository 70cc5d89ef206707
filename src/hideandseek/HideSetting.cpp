// Scene-data registration of HideSetting. The record is one of the map settings every mode
// shares (core/HideSetting.h), but its prop list names this mode's props, so the fields are
// registered here, where HideObject is known.
#include "core/HideSetting.h"
#include "hideandseek/HideObject.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {

void HideSetting::Reflect(Reflector<HideSetting>& r) {
    r.Field("m_BossSpawn", &HideSetting::m_BossSpawn);
    r.Field("m_GhostSpawnCamera", &HideSetting::m_GhostSpawnCamera);
    r.Field("m_PlayerCamera", &HideSetting::m_PlayerCamera);
    r.Field("m_GhostCamera", &HideSetting::m_GhostCamera);
    r.Field("m_Door", &HideSetting::m_Door);
    r.Field("m_GhostLookAroundTrans", &HideSetting::m_GhostLookAroundTrans);
    r.Field("m_DoorManTrans", &HideSetting::m_DoorManTrans);
    r.Field("m_OptionalObjs", &HideSetting::m_OptionalObjs);
}

HH_REGISTER_COMPONENT(HideSetting);

}  // namespace hh
