#pragma once
// Selectable: the base of the controls (Button, Toggle, Slider). A control that is not
// interactable, or not active and enabled, ignores the pointer.
//
// How a control answers a finger, drawn without moving its rectangle (so a release at the
// edge still lands on it; see DrawMotion):
// - held (the event system gives it the press): its subtree darkens by pressedTint and
//   shrinks to pressedScale about its centre; released, it springs back with a small overshoot.
// - denied (Deny, or a tap on a button that is not interactable): it shakes sideways.
// Every tap ends in one feedback call on the scene's event system (EventSystem::onTap), with
// whether the tap was taken or denied, so the game can answer it with a sound.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hh {

template <class T>
class Reflector;

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    // Held by a pointer (set by the event system; false again at release or when a drag
    // elsewhere took the press over).
    bool isPressed() const { return pressed_; }
    void SetPressed(bool pressed);

    // Tells the player that this tap (or this control) cannot act: the control shakes and the
    // tap under way, if any, is reported as denied instead of taken.
    void Deny();

    // How the control's subtree is drawn now: scaled by `scale` about the rectangle's centre,
    // moved by `offset` reference units, colours multiplied by `tint`.
    struct DrawMotion {
        float scale = 1.f;
        float offsetX = 0.f;
        Color tint = Color::White();
        bool IsIdentity() const {
            return scale == 1.f && offsetX == 0.f && tint.r == 1.f && tint.g == 1.f &&
                   tint.b == 1.f && tint.a == 1.f;
        }
    };
    DrawMotion Motion() const;

    static void Reflect(Reflector<Selectable>& r);

protected:
    Selectable() = default;
    void OnDisable() override;

    // A tap on the control is being handled: whatever the handlers do in between (Deny
    // included) decides whether the tap is reported as taken or denied at EndTap.
    void BeginTap();
    void EndTap();
    // Whether a press shows at all (a slider's drag area does not shrink).
    virtual bool ShowsPress() const { return true; }

private:
    double Now() const;
    float PressScaleAt(double now) const;
    void ReportTap(bool taken);

    bool interactable_ = true;
    float pressedScale_ = 0.94f;
    Color pressedTint_{0.8f, 0.8f, 0.8f, 1.f};
    bool pressed_ = false;
    double pressChangedAt_ = -1e9;
    float scaleAtChange_ = 1.f;  // the drawn scale when the press began or ended
    double deniedAt_ = -1e9;
    bool inTap_ = false;
    bool deniedInTap_ = false;
};

}  // namespace hh
