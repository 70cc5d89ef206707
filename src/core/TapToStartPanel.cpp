#include "core/TapToStartPanel.h"

#include "flow/GameManager.h"
#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"

namespace hh {

void TapToStartPanel::OnClickStart() {
    Debug::Log("Start Clicked!");
    GameManager::Instance().InnerGameStartTranstion();
}

void TapToStartPanel::Reflect(Reflector<TapToStartPanel>& r) {
    r.Method("OnClickStart", &TapToStartPanel::OnClickStart);
}

HH_REGISTER_COMPONENT(TapToStartPanel);

}  // namespace hh
