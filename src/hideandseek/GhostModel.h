#pragma once
// One ghost skin: the figure shown where the chosen character stood, and the acting ghost.

#include "platform/data/Reflector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace hh {

class GameBoss;

struct GhostModel {
    Ref<GameObject> m_ShowModel;
    Ref<GameBoss> m_SelectModel;

    static void Reflect(Reflector<GhostModel>& r);
};

}  // namespace hh
