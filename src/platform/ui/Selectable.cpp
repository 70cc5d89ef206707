#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/EventSystem.h"

namespace hh {
namespace {

constexpr double kPressIn = 0.08;        // seconds to shrink under the finger
constexpr double kSpringBack = 0.32;     // seconds to spring back, overshoot included
constexpr double kSpringPeriod = 0.22;   // seconds of one swing of the spring
constexpr double kSpringDamping = 0.07;  // seconds for the swing to fall to 1/e
constexpr double kShake = 0.4;           // seconds a denial shakes
constexpr float kShakeAmplitude = 18;    // reference units
constexpr float kShakeHertz = 9;

float Progress(double now, double since, double duration) {
    return static_cast<float>(std::clamp((now - since) / duration, 0.0, 1.0));
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void Selectable::Reflect(Reflector<Selectable>& r) {
    r.Field("interactable", &Selectable::interactable_);
    r.Field("pressedScale", &Selectable::pressedScale_);
    r.Field("pressedTint", &Selectable::pressedTint_);
}

double Selectable::Now() const {
    return scene().clock().time;
}

float Selectable::PressScaleAt(double now) const {
    if (pressed_) {
        const float t = Easing::Evaluate(Ease::OutQuad, Progress(now, pressChangedAt_, kPressIn));
        return scaleAtChange_ + (pressedScale_ - scaleAtChange_) * t;
    }
    // A damped spring: past the rest size once, a little less the other way, then still.
    const double t = now - pressChangedAt_;
    if (t >= kSpringBack)
        return 1.f;
    const double swing = std::exp(-t / kSpringDamping) * std::cos(6.283185307 * t / kSpringPeriod);
    return 1.f - (1.f - scaleAtChange_) * static_cast<float>(swing);
}

void Selectable::SetPressed(bool pressed) {
    if (pressed && !(IsInteractable() && ShowsPress()))
        return;
    if (pressed == pressed_)
        return;
    const double now = Now();
    scaleAtChange_ = PressScaleAt(now);
    // A tap quicker than the press-in still gives the spring a little to bounce back from.
    if (!pressed)
        scaleAtChange_ = std::min(scaleAtChange_, 1.f - (1.f - pressedScale_) * 0.6f);
    pressed_ = pressed;
    pressChangedAt_ = now;
}

void Selectable::OnDisable() {
    // Shown again later, it must not come back held or halfway through a spring.
    pressed_ = false;
    pressChangedAt_ = -1e9;
    scaleAtChange_ = 1.f;
    deniedAt_ = -1e9;
}

Selectable::DrawMotion Selectable::Motion() const {
    DrawMotion m;
    const double now = Now();
    m.scale = PressScaleAt(now);
    const float back = pressed_ ? 0.f : Progress(now, pressChangedAt_, kPressIn);
    m.tint = Lerp(pressedTint_, Color::White(), pressed_ ? 0.f : back);
    if (const double t = now - deniedAt_; t >= 0.0 && t < kShake) {
        const double fade = 1.0 - t / kShake;
        m.offsetX =
            kShakeAmplitude * static_cast<float>(std::sin(t * 6.283185307 * kShakeHertz) * fade);
    }
    return m;
}

void Selectable::Deny() {
    if (!isActiveAndEnabled())
        return;
    deniedAt_ = Now();
    if (inTap_)
        deniedInTap_ = true;
    else
        ReportTap(false);
}

void Selectable::BeginTap() {
    inTap_ = true;
    deniedInTap_ = false;
}

void Selectable::EndTap() {
    inTap_ = false;
    ReportTap(!deniedInTap_);
}

void Selectable::ReportTap(bool taken) {
    if (EventSystem* events = scene().FindSystem<EventSystem>())
        events->onTap().Invoke(*this, taken);
}

}  // namespace hh
