#pragma once
// RaceCountDownPanel: a stand-alone 3-2-1. Every time its object is shown it counts down on
// its child "CountDownLab", one growing number a second, and hides itself after 3 s. Nothing
// in the game shows it; the scene data or another scene element may.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Text;

class RaceCountDownPanel : public Component {
public:
    static constexpr const char* kLabelName = "CountDownLab";

    Ref<Text> m_CountDownLab;  // looked up by child name when the panel wakes

    static void Reflect(Reflector<RaceCountDownPanel>& r);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Step();
};

}  // namespace hh
