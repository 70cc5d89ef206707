/*
 * Fits a root canvas to the screen and brings every rectangle below it up to date. Layout compares
 * the screen size, the safe insets and two version counters with the values it saved last time,
 * and returns early when they all match. Otherwise it rewrites the root's own transform, syncs the
 * subtree and saves the new values.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/data/Reflect.h"
#include "platform/scene/HierarchyVersion.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace hh {
namespace {

// Blend of the width and height ratios in log space, so that halving one and doubling the
// other cancel out at match 0.5.
float ScaleFor(glm::vec2 screen, float match) {
    // For a 2160 x 1920 screen w is 1 and h is 0, so match 0.5 gives 2^0.5, about 1.41.
    const float w = std::log2(screen.x / Canvas::kReferenceResolution.x);
    const float h = std::log2(screen.y / Canvas::kReferenceResolution.y);
    return std::exp2(w + (h - w) * match);
}

// Parents are synced before children, because a child's rectangle is placed within its parent's.
// Objects without a RectTransform are passed through, not cut off.
void SyncTree(Transform& t) {
    if (auto* rt = t.gameObject().GetComponent<RectTransform>())
        rt->Sync();
    for (Transform* child : t.children())
        SyncTree(*child);
}

}  // namespace

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("sortingOrder", &Canvas::sortingOrder_);
    r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>() != nullptr)
            return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    if (rect_ == nullptr)
        rect_ = GetComponent<RectTransform>();
    if (rect_ == nullptr)
        rect_ = &gameObject().AddComponent<RectTransform>();
    return *rect_;
}

void Canvas::Layout() {
    const glm::vec2 screen{static_cast<float>(Screen::width()),
                           static_cast<float>(Screen::height())};
    // New insets move every safe-area rectangle, and with them every rectangle inside one.
    const ScreenInsets insets = Screen::safeInsets();
    if (insets != laidOutInsets_) {
        laidOutInsets_ = insets;
        RectTransform::InvalidateGeometry();
    }
    // Nothing that places a rectangle changed since the last layout: it still holds.
    if (laidOut_ && screen == laidOutScreen_ &&
        laidOutGeometry_ == RectTransform::geometryVersion() &&
        laidOutHierarchy_ == HierarchyVersion())
        return;
    RectTransform& rt = rectTransform();
    if (isRootCanvas()) {
        // A zero side would make log2 return minus infinity and spoil the scale that the size is
        // divided by below.
        scaleFactor_ =
            screen.x > 0.f && screen.y > 0.f ? ScaleFor(screen, matchWidthOrHeight_) : 1.f;
        Transform& t = transform();
        t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        t.SetLocalScale({scaleFactor_, scaleFactor_, 1.f});
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(screen / scaleFactor_);
        rt.SetAnchoredPosition(screen * 0.5f);
    }
    SyncTree(transform());
    laidOut_ = true;
    laidOutScreen_ = screen;
    // Read after the writes above, so any version change they cause counts as part of this layout
    // and does not trigger another one.
    laidOutGeometry_ = RectTransform::geometryVersion();
    laidOutHierarchy_ = HierarchyVersion();
}

void Canvas::Awake() {
    rectTransform();
}

void Canvas::OnEnable() {
    scene().System<EventSystem>().AddCanvas(*this);
    // Without this, Layout could return early on values saved before the canvas was disabled.
    laidOut_ = false;
    Layout();
}

void Canvas::OnDisable() {
    scene().System<EventSystem>().RemoveCanvas(*this);
}

HH_REGISTER_COMPONENT(Canvas);

}  // namespace hh
