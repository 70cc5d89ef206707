#pragma once
// Holder of the map settings; the position in SceneSettingList is the map index used by the
// save, the map shop and analytics.

#include <vector>

#include "core/SceneSetting.h"
#include "core/Singleton.h"

namespace hh {

class SceneManager : public Singleton<SceneManager> {
public:
    std::vector<SceneSetting> SceneSettingList;
    Ref<GameObject> RaceGameScene;

    // The entry of a map index; throws std::out_of_range on a bad index.
    SceneSetting& Setting(int index) { return SceneSettingList.at(static_cast<size_t>(index)); }

    static void Reflect(Reflector<SceneManager>& r);
};

}  // namespace hh
