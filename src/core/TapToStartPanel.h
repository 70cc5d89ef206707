#pragma once
// The home screen's start control.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class TapToStartPanel : public Component {
public:
    void OnClickStart();

    static void Reflect(Reflector<TapToStartPanel>& r);
};

}  // namespace hh
