#pragma once
// Counts 3, 2, 1 (one second each, the label growing from 1.0 to 1.5) when shown, then
// starts the hunt.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Text;

class HunterCountDownPanel : public Component {
public:
    Ref<Text> m_CountDownLab;

    static void Reflect(Reflector<HunterCountDownPanel>& r);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Tick();
};

}  // namespace hh
