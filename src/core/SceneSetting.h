#pragma once
// Settings of one map (room), filled in the scene data.

#include "platform/data/Reflector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace hh {

class HideSetting;
class SeekSetting;

struct SceneSetting {
    Ref<GameObject> Scene;  // root of the map's room
    Ref<HideSetting> HideSetting_;
    Ref<SeekSetting> SeekSetting_;
    Ref<Transform> RandomRoleTrans;  // spot of the role draw
    float PlayerSpeed = 3.5f;
    float BossSpeed = 3.5f;

    static void Reflect(Reflector<SceneSetting>& r);
};

}  // namespace hh
