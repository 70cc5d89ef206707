#pragma once
// VRNAndroidCNHide: keeps its object visible only in the Google Play build; on every other
// channel the object is hidden as soon as it wakes.

#include "platform/scene/Component.h"

namespace hh::Varno {

class VRNAndroidCNHide : public Component {
public:
    static void Reflect(auto& /*r*/) {}

protected:
    void Awake() override;
};

}  // namespace hh::Varno
