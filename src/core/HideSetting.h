#pragma once
// The hide-phase settings of one map.

#include <vector>

#include "platform/camera/VirtualCamera.h"
#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class HideObject;

class HideSetting : public Component {
public:
    Ref<GameObject> m_BossSpawn;  // pose at which the ghost enters
    Ref<VirtualCamera> m_GhostSpawnCamera;
    Ref<VirtualCamera> m_PlayerCamera;
    Ref<VirtualCamera> m_GhostCamera;
    Ref<GameObject> m_Door;
    Ref<Transform> m_GhostLookAroundTrans;
    Ref<Transform> m_DoorManTrans;  // pose of the door-keeper while this map is shown
    std::vector<Ref<HideObject>> m_OptionalObjs;

    static void Reflect(Reflector<HideSetting>& r);
};

}  // namespace hh
