/*
 * Swaps two buttons by activating one object and deactivating the other. Awake subscribes OnClick
 * to the Button on the same object, if there is one.
 */
#include "core/VoiceButton.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/ui/Button.h"

namespace hh {

void VoiceButton::Awake() {
    // The swap runs after the scene-data bindings of the same click.
    if (auto* button = gameObject().GetComponent<Button>())
        button->onClick().AddListener(IfAlive(this, &VoiceButton::OnClick));
}

void VoiceButton::OnClick() {
    // m_Other must be set in the scene data.
    m_Other->SetActive(true);
    gameObject().SetActive(false);
}

void VoiceButton::Reflect(Reflector<VoiceButton>& r) {
    r.Field("m_Other", &VoiceButton::m_Other);
    r.Method("OnClick", &VoiceButton::OnClick);
}

HH_REGISTER_COMPONENT(VoiceButton);

}  // namespace hh
