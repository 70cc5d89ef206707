#pragma once
// ScrollRect: a view that scrolls its content rectangle by dragging. The content must be a
// child of the viewport (the viewport defaults to the scroll view's own rectangle); put a
// RectMask on the viewport to clip. Clamped movement keeps the view inside the content;
// with inertia the content glides on after a release, slowing by decelerationRate per second.
//
// Normalized positions: 0 shows the content's left (bottom) edge, 1 its right (top) edge.

#include <glm/vec2.hpp>

#include "platform/data/EnumTable.h"
#include "platform/math/Rect.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace hh {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content() const { return content_.TryGet(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport, or the scroll view's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Content units per second.
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0.f, 0.f}; }
    bool dragging() const { return dragging_; }

    // Raised with the normalized position whenever the content moved.
    UiEvent<glm::vec2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Reflect(Reflector<ScrollRect>& r);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Content and view rectangles in the viewport's local space.
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Rect ContentBounds();
    Rect ViewBounds();
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to respect clamping after moving it by delta.
    glm::vec2 ClampOffset(glm::vec2 delta);
    void SetContentPosition(glm::vec2 position);
    void NotifyMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    UiEvent<glm::vec2> onValueChanged_;

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.f};  // viewport space
    glm::vec2 contentStart_{0.f};  // content's anchored position
    glm::vec2 previousPosition_{0.f};
    glm::vec2 velocity_{0.f};
};

HH_ENUM_NAMES(ScrollRect::MovementType, {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                                         {ScrollRect::MovementType::Clamped, "Clamped"}});

}  // namespace hh
