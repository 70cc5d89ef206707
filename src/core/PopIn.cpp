/*
 * Runs a tween value from 0 to 1 through Place, which maps it to a scale and an offset around the
 * rest pose read in Awake. Enabling starts over from 0; disabling kills the tween and applies 1.
 */
#include "core/PopIn.h"

#include "core/SoundManager.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace hh {

void PopIn::Reflect(Reflector<PopIn>& r) {
    r.Field("m_FromScale", &PopIn::m_FromScale);
    r.Field("m_FromOffsetY", &PopIn::m_FromOffsetY);
    r.Field("m_Seconds", &PopIn::m_Seconds);
    r.Field("m_Delay", &PopIn::m_Delay);
    r.Field("m_Ease", &PopIn::m_Ease);
    r.Field("m_Sound", &PopIn::m_Sound);
}

void PopIn::Awake() {
    restScale_ = transform().localScale();
    if (auto* rect = GetComponent<RectTransform>())
        restPosition_ = rect->anchoredPosition();
}

void PopIn::Place(float t) {
    // With m_FromScale 0.6, t = 0.5 gives 0.8 of the rest scale, and an overshooting t = 1.1 gives
    // 1.04.
    transform().SetLocalScale(restScale_ * (m_FromScale + (1.f - m_FromScale) * t));
    if (m_FromOffsetY != 0.f)
        if (auto* rect = GetComponent<RectTransform>())
            rect->SetAnchoredPosition(restPosition_ + glm::vec2(0.f, m_FromOffsetY * (1.f - t)));
}

void PopIn::OnEnable() {
    Tweens::Kill(*this);
    // Placed at once, or the object would show at full size while m_Delay runs.
    Place(0.f);
    Tweens::Value(*this, 0.f, 1.f, m_Seconds, [this](float t) { Place(t); })
        .SetDelay(m_Delay)
        .SetEase(Easing::FromName(m_Ease).value_or(Ease::OutBack));
    if (!m_Sound.empty())
        SoundManager::Instance().PlayAudioByName(m_Sound);
}

void PopIn::OnDisable() {
    Tweens::Kill(*this);
    Place(1.f);
}

HH_REGISTER_COMPONENT(PopIn);

}  // namespace hh
