// Scene-data registration of the map settings records and components.
#include "core/HideSetting.h"
#include "core/SceneManager.h"
#include "core/SeekSetting.h"
#include "hideandseek/HideObject.h"
#include "platform/data/Reflect.h"

namespace hh {

void SceneSetting::Reflect(Reflector<SceneSetting>& r) {
    r.Field("Scene", &SceneSetting::Scene);
    r.Field("HideSetting_", &SceneSetting::HideSetting_);
    r.Field("SeekSetting_", &SceneSetting::SeekSetting_);
    r.Field("RandomRoleTrans", &SceneSetting::RandomRoleTrans);
    r.Field("PlayerSpeed", &SceneSetting::PlayerSpeed);
    r.Field("BossSpeed", &SceneSetting::BossSpeed);
}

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

void SeekSetting::Reflect(Reflector<SeekSetting>& r) {
    r.Field("m_BossSpawn", &SeekSetting::m_BossSpawn);
}

void SceneManager::Reflect(Reflector<SceneManager>& r) {
    r.Field("SceneSettingList", &SceneManager::SceneSettingList);
    r.Field("RaceGameScene", &SceneManager::RaceGameScene);
}

HH_REGISTER_COMPONENT(HideSetting);
HH_REGISTER_COMPONENT(SeekSetting);
HH_REGISTER_COMPONENT(SceneManager);

}  // namespace hh
