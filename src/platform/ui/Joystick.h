#pragma once
// Joystick: an on-screen stick driven by one finger. The input is the finger's offset from
// the background's centre divided by the background's radius (half its size), with the axis
// options applied (the unused axis is 0), then the dead zone (a length at or below it gives
// 0) and the length clamp (above 1 it is scaled to 1). The handle sits at
// input * radius * handleRange from the centre. Horizontal and Vertical read the input, each
// snapped to -1, 0 or 1 when its snap flag is set. On release, and when the joystick's object
// is deactivated, the input returns to 0 and the handle to the centre.
//
// Derived joysticks hook into OnTouchDown and OnRelease and call the base version.

#include <glm/vec2.hpp>

#include "platform/data/EnumTable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace hh {

class RectTransform;
template <class T>
class Reflector;

enum class AxisOptions { Both, Horizontal, Vertical };
HH_ENUM_NAMES(AxisOptions, {{AxisOptions::Both, "Both"},
                            {AxisOptions::Horizontal, "Horizontal"},
                            {AxisOptions::Vertical, "Vertical"}});

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    // Each in -1..1; 0 while released or inside the dead zone.
    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    float handleRange() const { return handleRange_; }
    void SetHandleRange(float range);  // negative values count as 0
    float deadZone() const { return deadZone_; }
    void SetDeadZone(float zone);  // kept within 0..1
    AxisOptions axisOptions() const { return axisOptions_; }
    void SetAxisOptions(AxisOptions options) { axisOptions_ = options; }
    bool snapX() const { return snapX_; }
    void SetSnapX(bool on) { snapX_ = on; }
    bool snapY() const { return snapY_; }
    void SetSnapY(bool on) { snapY_ = on; }
    RectTransform* background() const { return background_.TryGet(); }
    void SetBackground(RectTransform* r) { background_ = r; }
    RectTransform* handle() const { return handle_.TryGet(); }
    void SetHandle(RectTransform* r) { handle_ = r; }
    // A finger holds the stick.
    bool pressed() const { return pressed_; }

    // The event system's entry points; they forward to OnTouchDown and OnRelease.
    void OnPointerDown(PointerEventData& eventData) final;
    void OnPointerUp(PointerEventData& eventData) final;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Reflect(Reflector<Joystick>& r);

protected:
    // A finger went down on the stick: the drag begins at its position.
    virtual void OnTouchDown(PointerEventData& eventData);
    // The finger lifted; eventData is null when the joystick's object was deactivated.
    virtual void OnRelease(const PointerEventData* eventData);

    void Start() override;
    void OnDisable() override;

private:
    float Snap(float value, AxisOptions axis) const;

    float handleRange_ = 1.f;
    float deadZone_ = 0.f;
    AxisOptions axisOptions_ = AxisOptions::Both;
    bool snapX_ = false;
    bool snapY_ = false;
    Ref<RectTransform> background_;
    Ref<RectTransform> handle_;
    glm::vec2 input_{0.f};
    bool pressed_ = false;
};

}  // namespace hh
