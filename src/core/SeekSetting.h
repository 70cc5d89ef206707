#pragma once
// The seek-phase settings of one map.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class SeekSetting : public Component {
public:
    Ref<GameObject> m_BossSpawn;  // pose of the player's hunter

    static void Reflect(Reflector<SeekSetting>& r);
};

}  // namespace hh
