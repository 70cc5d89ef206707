#pragma once
// Graphic: the base of everything the UI draws (Image, Text). It has a colour, takes part in
// pointer raycasts when raycastTarget is set, and adds its draw items to the frame's list.
// A graphic without a RectTransform gets one when it wakes.

#include <glm/vec2.hpp>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/tween/IAlphaTarget.h"

namespace hh {

template <class T>
class Reflector;
class RectTransform;
struct UiDrawList;

class Graphic : public Component, public IAlphaTarget {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float GetAlpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform& rectTransform();
    // Adds this graphic's items to the list; `clip` indexes out.clipRects (or kUiNoClip).
    virtual void AddDrawItems(UiDrawList& out, int clip) = 0;

    static void Reflect(Reflector<Graphic>& r);

protected:
    Graphic() = default;
    void Awake() override;

    // Where the rectangle lands on screen: the unrotated rect (scaled, around the pivot),
    // the rotation in degrees and the pivot, all in screen pixels.
    struct ScreenPlacement {
        Rect rect;
        float rotation = 0.f;
        glm::vec2 pivot{0.f};
        glm::vec2 scale{1.f};  // pixels per local unit
    };
    ScreenPlacement Place();

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace hh
