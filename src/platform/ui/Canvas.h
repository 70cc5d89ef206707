#pragma once
// Canvas: the root of a screen-space UI. It scales a layout made for the reference
// resolution (1080 x 1920, portrait) to the window: the scale is the logarithmic blend of
// width and height ratios chosen by `matchWidthOrHeight` (0 = width, 1 = height), and the
// canvas rectangle covers the whole screen in reference units. Its Transform sits at the
// screen centre with that scale, so world positions of UI objects are screen pixels.
//
// Canvases draw and take pointer events in `sortingOrder` (higher on top); among equal
// orders, the one enabled later is on top. A canvas inside another canvas is laid out as a
// plain rectangle of its parent.

#include <cstdint>
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/screen/Screen.h"

namespace hh {

template <class T>
class Reflector;
class RectTransform;

class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.f, 1920.f};

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) {
        matchWidthOrHeight_ = match;
        laidOut_ = false;  // another scale
    }
    // Screen pixels per reference unit, as of the last layout.
    float scaleFactor() const { return scaleFactor_; }
    // True when no ancestor carries a canvas.
    bool isRootCanvas() const;

    // Fits the canvas to the current Screen size (and safe area) and syncs every RectTransform
    // below it. The event system and the draw list call it every frame; it does nothing when
    // neither the screen size, nor any rectangle's anchors, pivot or size, nor any parent changed
    // since the last time (positions moved through a Transform need no layout).
    void Layout();

    RectTransform& rectTransform() const;

    static void Reflect(Reflector<Canvas>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    float matchWidthOrHeight_ = 0.5f;
    float scaleFactor_ = 1.f;
    mutable RectTransform* rect_ = nullptr;  // on the same object, found on first use
    // What the last layout was made for.
    bool laidOut_ = false;
    glm::vec2 laidOutScreen_{0.f};
    ScreenInsets laidOutInsets_;
    std::uint64_t laidOutGeometry_ = 0;
    std::uint64_t laidOutHierarchy_ = 0;
};

}  // namespace hh
