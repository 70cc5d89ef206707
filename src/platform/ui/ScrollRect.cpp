/*
 * Moves a content rectangle within a viewport by dragging, by inertia and by normalized position.
 * A drag remembers where pointer and content began and places the content from those, not from
 * summed steps. LateUpdate measures the speed during a drag, coasts on it afterwards and reports a
 * changed position once per frame. Bounds are compared in the viewport's local space, and clamping
 * corrects a proposed move before it is applied.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace hh {
namespace {

// Axis 0 is x and 1 is y, here and in the loops below, so one piece of code serves both
// directions.
float Min(const Rect& r, int a) {
    return a == 0 ? r.x : r.y;
}
float Size(const Rect& r, int a) {
    return a == 0 ? r.width : r.height;
}

}  // namespace

void ScrollRect::Reflect(Reflector<ScrollRect>& r) {
    r.Field("content", &ScrollRect::content_);
    r.Field("viewport", &ScrollRect::viewport_);
    r.Field("horizontal", &ScrollRect::horizontal_);
    r.Field("vertical", &ScrollRect::vertical_);
    r.Field("movementType", &ScrollRect::movementType_);
    r.Field("inertia", &ScrollRect::inertia_);
    r.Field("decelerationRate", &ScrollRect::decelerationRate_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.TryGet())
        return v;
    // Falls back to this object's own rectangle, which may be null too.
    return GetComponent<RectTransform>();
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // A press stops content that is still coasting, even if no drag follows.
    velocity_ = {0.f, 0.f};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = content_.TryGet();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr || !isActiveAndEnabled())
        return;
    // Kept in viewport units, so the drag follows the finger at any canvas scale.
    pointerStart_ = view->ScreenToLocal(eventData.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = content_.TryGet();
    if (!dragging_ || content == nullptr || !isActiveAndEnabled())
        return;
    const glm::vec2 local = viewport()->ScreenToLocal(eventData.position);
    // Content that began at 100 with the pointer going from 20 to 50 lands at 130.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    if (movementType_ == MovementType::Clamped)
        position += ClampOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    // The velocity stays, so LateUpdate carries the content on from here.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.TryGet();
    if (content == nullptr || viewport() == nullptr)
        return;
    const float dt = Time::deltaTime();
    // The speed measurement below divides by dt.
    if (dt <= 0.f)
        return;
    glm::vec2 position = content->anchoredPosition();
    if (!dragging_) {
        for (int a = 0; a < 2; ++a) {
            if (!inertia_) {
                velocity_[a] = 0.f;
                continue;
            }
            // Raising to dt makes the slowdown independent of the frame rate: at a rate of 0.25,
            // two frames of half a second each halve the speed, the same as one frame of a second.
            velocity_[a] *= std::pow(decelerationRate_, dt);
            // Decay alone only approaches zero; below one unit per second the motion ends.
            if (std::abs(velocity_[a]) < 1.f)
                velocity_[a] = 0.f;
            position[a] += velocity_[a] * dt;
        }
        if (movementType_ == MovementType::Clamped) {
            // Runs at rest as well, so content left outside its limits, for example after a
            // resize, is pulled back.
            const glm::vec2 offset = ClampOffset(position - content->anchoredPosition());
            for (int a = 0; a < 2; ++a)
                if (offset[a] != 0.f)
                    velocity_[a] = 0.f;  // hit the edge
            position += offset;
        }
        SetContentPosition(position);
    } else if (inertia_) {
        const glm::vec2 v = (content->anchoredPosition() - previousPosition_) / dt;
        // Smooths the measured speed: a 0.02 s frame goes 20% of the way to the new value. The cap
        // stops frames longer than 0.1 s from overshooting.
        velocity_ += (v - velocity_) * std::min(1.f, dt * 10.f);
    }
    // Comparing positions also catches moves made by other code, such as SetNormalizedPosition.
    if (content->anchoredPosition() != previousPosition_) {
        // Stored before notifying, so a move made by a listener is noticed on the next frame.
        previousPosition_ = content->anchoredPosition();
        NotifyMoved();
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0.f, 0.f};
}

Rect ScrollRect::ContentBounds() {
    RectTransform* content = content_.TryGet();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr)
        return {};
    content->SyncChain();
    view->SyncChain();
    // Going through world space lets the content sit at any depth below the viewport.
    const glm::mat4 toView =
        view->transform().worldToLocalMatrix() * content->transform().localToWorldMatrix();
    const Rect r = content->rect();
    glm::vec2 lo{0.f}, hi{0.f};
    const glm::vec2 corners[4] = {
        {r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    for (int i = 0; i < 4; ++i) {
        glm::vec4 p = toView * glm::vec4(corners[i], 0.f, 1.f);
        lo = i == 0 ? glm::vec2(p) : glm::min(lo, glm::vec2(p));
        hi = i == 0 ? glm::vec2(p) : glm::max(hi, glm::vec2(p));
    }
    glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    const Rect v = ViewBounds();
    const glm::vec2 viewSize{v.width, v.height};
    for (int a = 0; a < 2; ++a) {
        const float excess = viewSize[a] - size[a];
        if (excess > 0.f) {
            // Content smaller than the view is padded to the view's size, with its pivot deciding
            // the side. In a 100-high view, 40-high content with pivot 1 has an excess of 60: the
            // centre drops by 30 and the top edge stays put.
            center[a] -= excess * (content->pivot()[a] - 0.5f);
            size[a] = viewSize[a];
        }
    }
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Rect ScrollRect::ViewBounds() {
    RectTransform* view = viewport();
    return view != nullptr ? view->rect() : Rect{};
}

float ScrollRect::NormalizedPosition(int axis) {
    const Rect b = ContentBounds(), v = ViewBounds();
    const float hidden = Size(b, axis) - Size(v, axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.f)
        return Min(v, axis) > Min(b, axis) ? 1.f : 0.f;
    // Content of 300 in a view of 100 hides 200; if it starts 50 below the view's lower edge, the
    // result is 0.25.
    return (Min(v, axis) - Min(b, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.TryGet();
    if (content == nullptr || viewport() == nullptr)
        return;
    const Rect b = ContentBounds(), v = ViewBounds();
    const float hidden = Size(b, axis) - Size(v, axis);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before
    // the view's. The value is not limited to 0..1.
    const float wantedMin = Min(v, axis) - value * hidden;
    const float move = wantedMin - Min(b, axis);
    // Differences this small are ignored, and the velocity then stays as it is.
    if (std::abs(move) <= 0.01f)
        return;
    glm::vec2 p = content->anchoredPosition();
    p[axis] += move;
    content->SetAnchoredPosition(p);
    velocity_[axis] = 0.f;
}

glm::vec2 ScrollRect::ClampOffset(glm::vec2 delta) {
    glm::vec2 offset{0.f};
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    const Rect b = ContentBounds(), v = ViewBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a])
            continue;
        const float min = Min(b, a) + delta[a], max = min + Size(b, a);
        // For a view of 0 to 100 and content from -20 to 280, a delta of 30 puts the start at 10,
        // so the offset is -10. A delta of -230 puts the end at 50, so it is 50. The small
        // tolerances below absorb rounding.
        const float minOffset = Min(v, a) - min;
        const float maxOffset = Min(v, a) + Size(v, a) - max;
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = content_.TryGet();
    // Callers check that content exists. An axis switched off keeps its current value, whatever
    // was asked for.
    const glm::vec2 current = content->anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position != current)
        content->SetAnchoredPosition(position);
}

void ScrollRect::NotifyMoved() {
    onValueChanged_.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

HH_REGISTER_COMPONENT(ScrollRect);

}  // namespace hh
