#pragma once
// DanceFloor_ChangeSpeed: sets how fast every dance floor tile of the scene changes colour
// (changes per second), before its first frame. Tiles read the speed when they start, so the
// scene starts this component first (put it on the floor's parent object).

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class DanceFloor_ChangeSpeed : public Component {
public:
    float animSpeedValue = 1.f;

    // Shared by every tile; 0 until a DanceFloor_ChangeSpeed has started.
    static inline float animSpeed = 0.f;

    static void Reflect(Reflector<DanceFloor_ChangeSpeed>& r);

protected:
    void Start() override { animSpeed = animSpeedValue; }
};

}  // namespace hh
