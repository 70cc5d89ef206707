#pragma once
// RaceRunHint: the words under the race's progress bar that say what to do after "GO!". They
// show whenever the bar appears and go away once the player is on the way (the bar past
// m_HideAtProgress), so a player who has not touched the stick yet is never left guessing.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Slider;

class RaceRunHint : public Component {
public:
    Ref<Slider> m_Slider;
    Ref<GameObject> m_Hint;
    float m_HideAtProgress = 0.03f;

    static void Reflect(Reflector<RaceRunHint>& r);

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace hh
