/*
 * Passes the start tap on to GameFlow; the method is registered by name so that scene data can
 * bind a control to it.
 */
#include "core/TapToStartPanel.h"

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"

namespace hh {

void TapToStartPanel::OnClickStart() {
    Debug::Log("Start Clicked!");
    GameFlow::Instance().InnerGameStartTranstion();
}

void TapToStartPanel::Reflect(Reflector<TapToStartPanel>& r) {
    r.Method("OnClickStart", &TapToStartPanel::OnClickStart);
}

HH_REGISTER_COMPONENT(TapToStartPanel);

}  // namespace hh
