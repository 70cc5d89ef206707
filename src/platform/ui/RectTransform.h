#pragma once
// RectTransform: the rectangle of a UI object, laid out inside the parent's RectTransform.
// It sits next to the object's Transform and drives its local position, so tweens and game
// code may move UI objects through the Transform as well.
//
// Layout, in the parent rectangle's units (reference pixels on a canvas):
//   size = parentSize * (anchorMax - anchorMin) + sizeDelta
//   the pivot sits at the anchor reference point (the anchors' rectangle at `pivot`) plus
//   anchoredPosition; localPosition.xy of the Transform is that point relative to the parent's
//   pivot. Scale and rotation come from the Transform.
// A parent without a RectTransform counts as a zero-size rectangle at its pivot.
//
// The Transform and these values are kept in step lazily: the first sync (at the latest when
// the component wakes) moves the Transform to anchoredPosition; after that, a local position
// written to the Transform by someone else is taken over as the new anchoredPosition.
// Every getter and setter here syncs first, and canvases sync their whole tree every frame.
//
// A rectangle with `insideSafeArea` set is laid out in the part of its parent's rectangle that
// lies inside the screen's safe area (Screen::safeArea) instead of the whole of it: under a
// full-screen panel or canvas its anchors then reach the safe area's edges, so a bar anchored
// to the top stays below a phone's status bar and camera cutout. The parent must not be
// rotated. Its children are laid out in it as usual. Without insets nothing changes.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace hh {

template <class T>
class Reflector;

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition();
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    // Size along each axis without changing the anchors (sizeDelta adjusted).
    void SetSize(glm::vec2 size);
    bool insideSafeArea() const { return insideSafeArea_; }
    void SetInsideSafeArea(bool inside);

    // Own size in own units.
    glm::vec2 size() const;
    // The rectangle in own local space, origin at the pivot.
    Rect rect() const;

    // Screen pixels (origin bottom-left) for objects under a screen-space canvas.
    glm::vec2 ScreenPivot();
    // Axis-aligned bounds of the rectangle on screen.
    Rect ScreenRect();
    // A screen point in this rectangle's local space (origin at the pivot).
    glm::vec2 ScreenToLocal(glm::vec2 screen);
    bool ContainsScreenPoint(glm::vec2 screen);
    // Moves the pivot onto a screen point (through the parent's space).
    void SetScreenPosition(glm::vec2 screen);
    // Pixels on screen per local unit, along x and y (scale of the whole chain).
    glm::vec2 ScreenScale();

    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    // Brings the Transform's local position in step (see the top of this file).
    void Sync();
    // Sync of this rectangle and all its RectTransform ancestors, outermost first.
    void SyncChain();
    // Changes whenever any rectangle's anchors, pivot or size change, or a rectangle is made:
    // the only changes that move children (their place depends on the parent's rectangle).
    static std::uint64_t geometryVersion();
    // Tells every rectangle that something outside them that places them changed (the
    // screen's safe area).
    static void InvalidateGeometry();

    static void Reflect(Reflector<RectTransform>& r);

protected:
    void Awake() override;

private:
    // What anchoredPosition is now, without writing anything.
    glm::vec2 CurrentAnchoredPosition() const;
    // For scene data and copies: takes the value as it is; the next sync applies it.
    void LoadAnchoredPosition(glm::vec2 v);
    glm::vec2 AnchorReference() const;
    glm::vec2 ParentSize() const;
    // The parent's rectangle in the parent's local space, cut to the safe area when asked.
    Rect ParentArea() const;
    static void Reshape(glm::vec2& field, glm::vec2 value);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.f, 0.f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    bool insideSafeArea_ = false;
    glm::vec2 written_{0.f, 0.f};  // local xy this component last wrote to the Transform
    bool synced_ = false;
    struct SizeKey {
        std::uint64_t geometry = ~std::uint64_t{0}, hierarchy = 0, components = 0;
        glm::vec2 anchorMin{0.f}, anchorMax{0.f}, sizeDelta{0.f};
        bool operator==(const SizeKey&) const = default;
    };
    mutable SizeKey sizeKey_;  // what size_ was worked out from
    mutable glm::vec2 size_{0.f};
    // parentRect() as last looked up, for that parent at that ComponentSetVersion().
    mutable const Transform* parentSeen_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
    mutable std::uint64_t parentSeenAt_ = ~std::uint64_t{0};
};

}  // namespace hh
