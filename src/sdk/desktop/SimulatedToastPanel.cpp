/*
 * Puts a text on a panel, activates it and deactivates it once game time reaches the deadline that
 * each Show renews.
 */
#include "sdk/desktop/SimulatedToastPanel.h"

#include "platform/data/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace hh {

void SimulatedToastPanel::Show(const std::string& text) {
    if (m_Text)
        m_Text->SetText(text);
    // A second Show replaces the deadline: at 10.0 with 2.5 seconds the panel stays until 12.5.
    hideAt_ = Time::timeAsDouble() + m_Seconds;
    gameObject().SetActive(true);
}

void SimulatedToastPanel::Update() {
    if (Time::timeAsDouble() >= hideAt_)
        gameObject().SetActive(false);
}

void SimulatedToastPanel::Reflect(Reflector<SimulatedToastPanel>& r) {
    r.Field("m_Text", &SimulatedToastPanel::m_Text);
    r.Field("m_Seconds", &SimulatedToastPanel::m_Seconds);
}

HH_REGISTER_COMPONENT(SimulatedToastPanel);

}  // namespace hh
