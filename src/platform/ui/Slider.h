#pragma once
// Slider: a value between minValue and maxValue (0..1 by default), always kept inside that
// range. The fill rectangle's anchors stretch to the value and the handle's anchors sit at it.
// Pressing or dragging on the slider sets the value from the pointer's place along the fill
// area (the handle's parent, else the fill's parent, else the slider itself).

#include "platform/data/EnumTable.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hh {

class RectTransform;

class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    // Clamps, moves the fill and handle, and raises onValueChanged when the value changed.
    void SetValue(float v) { Set(v, true); }
    // The same without the change event.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return fillRect_.TryGet(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.TryGet(); }
    void SetHandleRect(RectTransform* r);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Reflect(Reflector<Slider>& r);

protected:
    void OnEnable() override;
    bool ShowsPress() const override { return false; }

private:
    void Set(float v, bool sendCallback);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

HH_ENUM_NAMES(Slider::Direction, {{Slider::Direction::LeftToRight, "LeftToRight"},
                                  {Slider::Direction::RightToLeft, "RightToLeft"},
                                  {Slider::Direction::BottomToTop, "BottomToTop"},
                                  {Slider::Direction::TopToBottom, "TopToBottom"}});

}  // namespace hh
