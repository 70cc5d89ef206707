/*
 * Wraps the base joystick's start, touch-down and release steps to place, show and hide its
 * background.
 */
#include "platform/ui/FloatingJoystick.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace hh {

void FloatingJoystick::Reflect(Reflector<FloatingJoystick>& r) {
    r.Base<Joystick>();
}

void FloatingJoystick::Start() {
    Joystick::Start();
    // Pointer events come before Start in a frame: a finger may already hold the stick.
    if (RectTransform* bg = background(); bg != nullptr && !pressed())
        bg->gameObject().SetActive(false);
}

void FloatingJoystick::OnTouchDown(PointerEventData& eventData) {
    if (RectTransform* bg = background()) {
        // Placed and shown before the base class handles the touch, so the base already finds the
        // background under the finger.
        bg->SetScreenPosition(eventData.position);
        bg->gameObject().SetActive(true);
    }
    Joystick::OnTouchDown(eventData);
}

void FloatingJoystick::OnRelease(const PointerEventData* eventData) {
    // The background is optional; without one, the base class still gets the release.
    if (RectTransform* bg = background())
        bg->gameObject().SetActive(false);
    Joystick::OnRelease(eventData);
}

HH_REGISTER_COMPONENT(FloatingJoystick);

}  // namespace hh
