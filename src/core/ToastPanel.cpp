/*
 * Shows a text until a deadline on the scene clock, which Update checks while the panel is active.
 */
#include "core/ToastPanel.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace hh {

void ToastPanel::Show(const std::string& text) {
    m_Text->SetText(text);
    // At time 10 with 1.6 seconds the deadline is 11.6. It is set before activation, so Update
    // cannot meet an old one.
    hideAt_ = scene().clock().time + m_Seconds;
    // Shown anew, so that it arrives again.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void ToastPanel::ShowIn(Scene& scene, const std::string& text) {
    // The search must include inactive objects, since a hidden toast is one.
    if (ToastPanel* toast = scene.FindObjectOfType<ToastPanel>(true))
        toast->Show(text);
}

void ToastPanel::Update() {
    if (scene().clock().time >= hideAt_)
        gameObject().SetActive(false);
}

void ToastPanel::Reflect(Reflector<ToastPanel>& r) {
    r.Field("m_Text", &ToastPanel::m_Text);
    r.Field("m_Seconds", &ToastPanel::m_Seconds);
}

HH_REGISTER_COMPONENT(ToastPanel);

}  // namespace hh
