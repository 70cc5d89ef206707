#pragma once
// The on-screen stick of both modes: a floating joystick whose first touch finishes the
// tutorial's drag stage and whose touches and releases are reported to GameManager (the
// hunter fires a guess by letting go).

#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"

namespace hh {

class HideGameJoystick : public FloatingJoystick {
public:
    static void Reflect(Reflector<HideGameJoystick>& r);

protected:
    void OnTouchDown(PointerEventData& eventData) override;
    void OnRelease(const PointerEventData* eventData) override;
};

}  // namespace hh
