#pragma once
// FloatingJoystick: a joystick whose background appears where the finger lands. The
// background is hidden when the stick starts, moves to the touch point and shows on
// touch-down, and hides again on release (and when the object is deactivated).

#include "platform/ui/Joystick.h"

namespace hh {

class FloatingJoystick : public Joystick {
public:
    static void Reflect(Reflector<FloatingJoystick>& r);

protected:
    void OnTouchDown(PointerEventData& eventData) override;
    void OnRelease(const PointerEventData* eventData) override;
    void Start() override;
};

}  // namespace hh
