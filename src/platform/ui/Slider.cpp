/*
 * Turns a pointer position or a number set in code into the slider's stored value, and mirrors
 * that value in the anchors of two optional rectangles. Pointer input becomes a 0..1 fraction in
 * SetFromPointer, passes through SetNormalizedValue and ends in Set, which clamps, stores, moves
 * the visuals and then raises the change event. Changing the range or whole-number mode runs the
 * current value through Set again, while changing the direction or a rectangle only moves anchors.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Reflect.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace hh {

void Slider::Reflect(Reflector<Slider>& r) {
    r.Base<Selectable>();
    r.Field("minValue", &Slider::minValue_);
    r.Field("maxValue", &Slider::maxValue_);
    r.Field("wholeNumbers", &Slider::wholeNumbers_);
    r.Field("value", &Slider::value_);
    r.Field("direction", &Slider::direction_);
    r.Field("fillRect", &Slider::fillRect_);
    r.Field("handleRect", &Slider::handleRect_);
    r.Property(
        "onValueChanged", [](const Slider& s) { return s.onValueChanged_.persistentCalls(); },
        [](Slider& s, std::vector<PersistentCall> calls) {
            s.onValueChanged_.SetPersistentCalls(std::move(calls));
        });
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as position 0.
    if (maxValue_ == minValue_)
        return 0.f;
    // Also holds when min is above max: for a range of 10 to 0, value 4 gives (4 - 10) / (0 - 10)
    // = 0.6.
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * n);
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    // The old value may lie outside the new range: 8 in a new range of 0..5 becomes 5 and raises
    // the event.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;  // follow the finger from the first pixel
}

void Slider::OnEnable() {
    // Assigned directly instead of through Set, so enabling raises no change event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::Set(float v, bool sendCallback) {
    v = Clamp(v);
    // Compared after clamping, so asking for 1.2 while already at the top of 0..1 raises no event.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (sendCallback)
        onValueChanged_.Invoke(value_);
}

float Slider::Clamp(float v) const {
    // std::clamp requires lo <= hi, so the limits are sorted first in case min is above max.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = std::clamp(normalizedValue(), 0.f, 1.f);
    if (RectTransform* fill = fillRect_.TryGet()) {
        glm::vec2 min = fill->anchorMin(), max = fill->anchorMax();
        // Only the slider's own axis changes; the other keeps its anchors. At 0.3 the fill spans 0
        // to 0.3, or 0.7 to 1 when reversed.
        min[a] = reversed() ? 1.f - n : 0.f;
        max[a] = reversed() ? 1.f : n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.TryGet()) {
        glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
        min[a] = max[a] = reversed() ? 1.f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.TryGet())
        area = h->parentRect();
    if (area == nullptr)
        if (RectTransform* f = fillRect_.TryGet())
            area = f->parentRect();
    if (area == nullptr)
        area = GetComponent<RectTransform>();
    if (area == nullptr)
        return;
    const Rect r = area->rect();
    const glm::vec2 local = area->ScreenToLocal(eventData.position);
    const int a = axis();
    const float len = a == 0 ? r.width : r.height;
    if (len <= 0.f)
        return;
    // The rectangle's origin need not be zero: with x = -50 and width 200, a pointer at local x
    // 100 gives 150 / 200 = 0.75. Past either end it stays at 0 or 1.
    float n = std::clamp(((a == 0 ? local.x - r.x : local.y - r.y)) / len, 0.f, 1.f);
    if (reversed())
        n = 1.f - n;
    SetNormalizedValue(n);
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

HH_REGISTER_COMPONENT(Slider);

}  // namespace hh
