/*
 * Shows a hint until the progress slider reaches m_HideAtProgress. Update only hides, so the hint
 * does not return if progress drops, until the next OnEnable.
 */
#include "race/RaceRunHint.h"

#include "platform/data/Reflect.h"
#include "platform/ui/Slider.h"

namespace hh {

void RaceRunHint::OnEnable() {
    // Without a slider the hint is simply shown.
    if (m_Hint)
        m_Hint->SetActive(!m_Slider || m_Slider->value() < m_HideAtProgress);
}

void RaceRunHint::Update() {
    if (m_Hint && m_Slider && m_Slider->value() >= m_HideAtProgress)
        m_Hint->SetActive(false);
}

void RaceRunHint::Reflect(Reflector<RaceRunHint>& r) {
    r.Field("m_Slider", &RaceRunHint::m_Slider);
    r.Field("m_Hint", &RaceRunHint::m_Hint);
    r.Field("m_HideAtProgress", &RaceRunHint::m_HideAtProgress);
}

HH_REGISTER_COMPONENT(RaceRunHint);

}  // namespace hh
