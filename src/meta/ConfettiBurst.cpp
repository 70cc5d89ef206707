/*
 * Moves a list of pictures as ballistic confetti whose position, turn and alpha are worked out
 * afresh from the elapsed seconds, so nothing builds up between frames. Enabling the component
 * restarts one tween that feeds Step; the tween's end or disabling the component hides the pieces.
 * List entries that do not resolve are skipped throughout.
 */
#include "meta/ConfettiBurst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/SoundManager.h"
#include "platform/data/Reflect.h"
#include "platform/math/FixedSpread.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hh {
namespace {

constexpr float kDegrees = 3.14159265f / 180.f;

// Step passes a different salt for each property, so a piece's angle, speed, flutter and spin do
// not follow one another.
float Spread(size_t k, uint32_t salt) {
    return FixedSpread(static_cast<uint32_t>(k), salt);
}

}  // namespace

void ConfettiBurst::Reflect(Reflector<ConfettiBurst>& r) {
    r.Field("m_Pieces", &ConfettiBurst::m_Pieces);
    r.Field("m_Seconds", &ConfettiBurst::m_Seconds);
    r.Field("m_Speed", &ConfettiBurst::m_Speed);
    r.Field("m_Gravity", &ConfettiBurst::m_Gravity);
    r.Field("m_Sound", &ConfettiBurst::m_Sound);
}

void ConfettiBurst::OnEnable() {
    Tweens::Kill(*this);
    for (const Ref<RectTransform>& piece : m_Pieces)
        if (RectTransform* p = piece.TryGet())
            p->gameObject().SetActive(true);
    // Puts the pieces at their start before the tween's first tick; they could otherwise show
    // where the last run left them.
    Step(0.f);
    // The value runs from 0 to m_Seconds in m_Seconds with linear easing, so s is the elapsed
    // time; another easing would distort the arc.
    Tweens::Value(*this, 0.f, m_Seconds, m_Seconds, [this](float s) { Step(s); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { HideAll(); });
    if (!m_Sound.empty())
        SoundManager::Instance().PlayAudioByName(m_Sound);
}

void ConfettiBurst::OnDisable() {
    Tweens::Kill(*this);
    HideAll();
}

void ConfettiBurst::Step(float s) {
    // Alpha stays at 1 until the last 35 percent of the time: with 1.8 seconds the fade starts at
    // 1.17 and reaches 0.5 at 1.485.
    const float fade = std::clamp((m_Seconds - s) / (0.35f * m_Seconds), 0.f, 1.f);
    for (size_t k = 0; k < m_Pieces.size(); ++k) {
        RectTransform* piece = m_Pieces[k].TryGet();
        if (piece == nullptr)
            continue;
        // A fan upward, 70 degrees either side; faster pieces go higher.
        const float angle = (90.f + (Spread(k, 1) - 0.5f) * 140.f) * kDegrees;
        const float speed = m_Speed * (0.45f + 0.55f * Spread(k, 2));
        const float drift = (Spread(k, 3) - 0.5f) * 120.f;  // flutter sideways
        const float x = std::cos(angle) * speed * s + drift * std::sin(6.f * s + k);
        // Launched straight up at 1300 under gravity 2200, a piece peaks after about 0.59 seconds,
        // some 384 units up.
        const float y = std::sin(angle) * speed * s - 0.5f * m_Gravity * s * s;
        piece->SetAnchoredPosition({x, y});
        const float spin = (Spread(k, 4) - 0.5f) * 900.f;
        piece->transform().SetLocalEulerAngles({0.f, 0.f, spin * s + 37.f * k});
        if (auto* image = piece->GetComponent<Image>())
            image->SetAlpha(fade);
    }
}

void ConfettiBurst::HideAll() {
    for (const Ref<RectTransform>& piece : m_Pieces)
        if (RectTransform* p = piece.TryGet())
            p->gameObject().SetActive(false);
}

HH_REGISTER_COMPONENT(ConfettiBurst);

}  // namespace hh
