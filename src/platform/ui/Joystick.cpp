/*
 * Turns pointer positions into a stick input and moves the handle to match. A press counts as the
 * first drag step, so both go through OnDrag, which stores input_; the two axis getters derive
 * snapped values from it on each read. Release and disabling share OnRelease, which clears that
 * state. Start centres the pivots and the handle's anchors, which the drag arithmetic relies on.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Reflect.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace hh {
namespace {

// Angle between v and +Y in degrees, 0..180.
float AngleFromUp(glm::vec2 v) {
    const float len = glm::length(v);
    if (len == 0.f)
        return 0.f;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(v.y / len, -1.f, 1.f)) * 180.f / 3.14159265358979f;
}

}  // namespace

void Joystick::Reflect(Reflector<Joystick>& r) {
    r.Property("handleRange", &Joystick::handleRange, &Joystick::SetHandleRange);
    r.Property("deadZone", &Joystick::deadZone, &Joystick::SetDeadZone);
    r.Field("axisOptions", &Joystick::axisOptions_);
    r.Field("snapX", &Joystick::snapX_);
    r.Field("snapY", &Joystick::snapY_);
    r.Field("background", &Joystick::background_);
    r.Field("handle", &Joystick::handle_);
}

float Joystick::Horizontal() const {
    return snapX_ ? Snap(input_.x, AxisOptions::Horizontal) : input_.x;
}

float Joystick::Vertical() const {
    return snapY_ ? Snap(input_.y, AxisOptions::Vertical) : input_.y;
}

void Joystick::SetHandleRange(float range) {
    handleRange_ = std::max(0.f, range);
}

void Joystick::SetDeadZone(float zone) {
    deadZone_ = std::clamp(zone, 0.f, 1.f);
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    OnTouchDown(eventData);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    OnRelease(&eventData);
}

void Joystick::OnTouchDown(PointerEventData& eventData) {
    pressed_ = true;
    OnDrag(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    RectTransform* bg = background_.TryGet();
    if (bg == nullptr)
        return;
    const glm::vec2 radius = bg->size() * 0.5f;  // background units
    const glm::vec2 scale = bg->ScreenScale();   // pixels per background unit
    const glm::vec2 radiusPx = radius * scale;
    if (radiusPx.x <= 0.f || radiusPx.y <= 0.f)
        return;
    // Dividing per axis makes an oval background work too. With a 200-unit square at scale 2,
    // radiusPx is 200, so a finger 100 pixels right of the pivot gives 0.5 and the handle moves 50
    // units at handleRange 1.
    glm::vec2 input = (eventData.position - bg->ScreenPivot()) / radiusPx;
    if (axisOptions_ == AxisOptions::Horizontal)
        input.y = 0.f;
    else if (axisOptions_ == AxisOptions::Vertical)
        input.x = 0.f;
    const float length = glm::length(input);
    // A zero length always lands here, even with a dead zone of 0.
    if (length <= deadZone_)
        input = {0.f, 0.f};
    else if (length > 1.f)
        input /= length;
    input_ = input;
    if (RectTransform* h = handle_.TryGet())
        h->SetAnchoredPosition(input_ * radius * handleRange_);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;  // the stick follows the finger from the first pixel
}

void Joystick::OnRelease(const PointerEventData* /*eventData*/) {
    pressed_ = false;
    input_ = {0.f, 0.f};
    if (RectTransform* h = handle_.TryGet())
        h->SetAnchoredPosition({0.f, 0.f});
}

void Joystick::Start() {
    const glm::vec2 center{0.5f, 0.5f};
    if (RectTransform* bg = background_.TryGet())
        bg->SetPivot(center);
    if (RectTransform* h = handle_.TryGet()) {
        // With both anchors in the middle, an anchored position of 0 is the centre of the handle's
        // parent.
        h->SetAnchors(center, center);
        h->SetPivot(center);
        h->SetAnchoredPosition({0.f, 0.f});
    }
}

void Joystick::OnDisable() {
    OnRelease(nullptr);
}

float Joystick::Snap(float value, AxisOptions axis) const {
    if (value == 0.f)
        return 0.f;
    const float sign = value > 0.f ? 1.f : -1.f;
    // On a single axis any input past the dead zone reads as full deflection.
    if (axisOptions_ != AxisOptions::Both)
        return sign;
    // With both axes, the stick snaps to the nearest of eight directions.
    const float angle = AngleFromUp(input_);
    // The angle ignores left and right; the sign carries that. Input (0.1, 0.9) lies about 6
    // degrees from up, so horizontal reads 0 and vertical 1; (0.5, 0.5) lies at 45, so both read
    // 1.
    if (axis == AxisOptions::Horizontal)
        return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.f : sign;
}

HH_REGISTER_COMPONENT(Joystick);

}  // namespace hh
