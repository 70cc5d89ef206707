#include "hideandseek/HideGameJoystick.h"

#include "core/GameFlow.h"
#include "core/GuideManager.h"
#include "platform/data/Reflect.h"

namespace hh {

void HideGameJoystick::OnTouchDown(PointerEventData& eventData) {
    GuideManager::Instance().FinshGudieStage(GuideStage::StartDrag);
    GameFlow::Instance().OnJotstickChange(false);
    FloatingJoystick::OnTouchDown(eventData);
}

void HideGameJoystick::OnRelease(const PointerEventData* eventData) {
    // A stick let go while the game is torn down (the flow controller already gone) has
    // nobody to tell.
    if (GameFlow::HasInstance())
        GameFlow::Instance().OnJotstickChange(true);
    FloatingJoystick::OnRelease(eventData);
}

void HideGameJoystick::Reflect(Reflector<HideGameJoystick>& r) {
    r.Base<FloatingJoystick>();
}

HH_REGISTER_COMPONENT(HideGameJoystick);

}  // namespace hh
