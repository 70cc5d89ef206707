// Scene-data registration of the map settings records and components. HideSetting's fields
// name the hide-and-seek props, so that mode registers them (hideandseek/HideSetting.cpp).
#include "core/HideSetting.h"
#include "core/SceneManager.h"
#include "core/SeekSetting.h"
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

void SeekSetting::Reflect(Reflector<SeekSetting>& r) {
    r.Field("m_BossSpawn", &SeekSetting::m_BossSpawn);
}

void SceneManager::Reflect(Reflector<SceneManager>& r) {
    r.Field("SceneSettingList", &SceneManager::SceneSettingList);
    r.Field("RaceGameScene", &SceneManager::RaceGameScene);
}

HH_REGISTER_COMPONENT(SeekSetting);
HH_REGISTER_COMPONENT(SceneManager);

}  // namespace hh
