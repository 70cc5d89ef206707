/*
 * Keeps a rectangle's layout values and its Transform's local position in agreement, and answers
 * size and screen queries from them. Layout setters sync first to take over a position written
 * straight to the Transform, then change the value, then sync again to apply it. Screen queries
 * bring the ancestors in step before they use a world matrix. Sizes are worked out recursively
 * through the parents and cached against a version counter shared by all rectangles.
 */
#include "platform/ui/RectTransform.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HierarchyVersion.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"

namespace hh {
namespace {

// Shared by all rectangles, so a change to one makes the cached sizes of all of them stale.
std::uint64_t g_geometryVersion = 0;

}  // namespace

void RectTransform::Reflect(Reflector<RectTransform>& r) {
    // Plain fields: scene data may set them in any order; the first sync lays them out.
    r.Field("anchorMin", &RectTransform::anchorMin_);
    r.Field("anchorMax", &RectTransform::anchorMax_);
    r.Field("pivot", &RectTransform::pivot_);
    r.Field("sizeDelta", &RectTransform::sizeDelta_);
    // Goes through accessors because the live value may sit in the Transform, and a loaded one
    // must win over it.
    r.Property("anchoredPosition", &RectTransform::CurrentAnchoredPosition,
               &RectTransform::LoadAnchoredPosition);
    r.Field("insideSafeArea", &RectTransform::insideSafeArea_);
}

glm::vec2 RectTransform::anchoredPosition() {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    // Must come before the change: a pending Transform move is converted with the anchor
    // reference, which the new anchors would shift.
    Sync();
    Reshape(anchorMin_, v);
    Sync();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    Sync();
    Reshape(anchorMax_, v);
    Sync();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    Reshape(anchorMin_, min);
    Reshape(anchorMax_, max);
    Sync();
}

void RectTransform::SetPivot(glm::vec2 v) {
    Sync();
    Reshape(pivot_, v);
    Sync();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    Sync();
    Reshape(sizeDelta_, v);
    Sync();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Sync();
    // The sync above left written_ equal to the Transform's position, so the next one sees no
    // outside move and applies v instead of overwriting it.
    anchoredPosition_ = v;
    Sync();
}

void RectTransform::SetInsideSafeArea(bool inside) {
    Sync();
    if (insideSafeArea_ == inside)
        return;
    insideSafeArea_ = inside;
    ++g_geometryVersion;
    Sync();
}

void RectTransform::SetSize(glm::vec2 size) {
    // Solves the size formula for sizeDelta: under a 400-wide parent with anchors 0 and 1, a
    // wanted width of 300 gives -100.
    SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_));
}

glm::vec2 RectTransform::size() const {
    // Every rectangle of a layout asks for its parent's size, which asks for its own parent's:
    // the answer is kept while no rectangle, parent or component changed anywhere and this
    // rectangle's own values are the ones it was worked out from.
    const SizeKey key{g_geometryVersion, HierarchyVersion(), ComponentSetVersion(),
                      anchorMin_,        anchorMax_,         sizeDelta_};
    // A safe-area rectangle depends on where its parent sits on screen too: never kept.
    if (!(sizeKey_ == key) || insideSafeArea_) {
        // The first call always gets here, since a fresh key holds the largest possible geometry
        // version.
        size_ = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
        sizeKey_ = key;
    }
    return size_;
}

Rect RectTransform::rect() const {
    glm::vec2 s = size();
    // A 100 by 40 rectangle with pivot (0.5, 0) starts at (-50, 0).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::ScreenPivot() {
    SyncChain();
    glm::vec3 p = transform().position();
    return {p.x, p.y};
}

Rect RectTransform::ScreenRect() {
    SyncChain();
    const glm::mat4 m = transform().localToWorldMatrix();
    const Rect r = rect();
    const glm::vec2 corners[4] = {
        {r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    glm::vec2 lo{0.f}, hi{0.f};
    for (int i = 0; i < 4; ++i) {
        glm::vec4 w = m * glm::vec4(corners[i], 0.f, 1.f);
        // The first corner seeds both bounds; starting from zero would stretch them to the
        // screen's origin.
        glm::vec2 p{w.x, w.y};
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) {
    SyncChain();
    glm::vec4 l = transform().worldToLocalMatrix() * glm::vec4(screen, 0.f, 1.f);
    return {l.x, l.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) {
    const Rect r = rect();
    const glm::vec2 p = ScreenToLocal(screen);
    // Inclusive edges: a touch on the border of a button still counts.
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

void RectTransform::SetScreenPosition(glm::vec2 screen) {
    SyncChain();
    glm::vec3 local{screen, 0.f};
    if (Transform* parent = transform().parent()) {
        glm::vec4 l = parent->worldToLocalMatrix() * glm::vec4(screen, 0.f, 1.f);
        local = {l.x, l.y, l.z};
    }
    // The inverse of the placement in Sync. For an object with no parent, local space is screen
    // space, so the point is used as it is.
    SetAnchoredPosition(glm::vec2(local) - AnchorReference());
}

glm::vec2 RectTransform::ScreenScale() {
    SyncChain();
    const glm::mat4 m = transform().localToWorldMatrix();
    // The first two columns are the images of the local x and y unit vectors. Their lengths give
    // the scale whatever the rotation about z: a column (0, 2) still means 2 pixels per unit.
    return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

RectTransform* RectTransform::parentRect() const {
    // Asked many times per layout: kept while the parent and its components stay the same.
    Transform* parent = transform().parent();
    // The version check notices a RectTransform added to or removed from the same parent. A null
    // result is cached as well.
    if (parent != parentSeen_ || parentSeenAt_ != ComponentSetVersion()) {
        parentSeen_ = parent;
        parentRect_ =
            parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
        parentSeenAt_ = ComponentSetVersion();
    }
    return parentRect_;
}

void RectTransform::Sync() {
    // Read before writing, so that a move made through the Transform is adopted and not undone.
    // Depth (z) is left as it was.
    anchoredPosition_ = CurrentAnchoredPosition();
    const glm::vec2 local = AnchorReference() + anchoredPosition_;
    Transform& t = transform();
    const glm::vec3 old = t.localPosition();
    if (old.x != local.x || old.y != local.y)
        t.SetLocalPosition({local.x, local.y, old.z});
    // Later compared exactly with the Transform's position to detect outside moves.
    written_ = local;
    synced_ = true;
}

void RectTransform::SyncChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r != nullptr; r = r->parentRect())
        chain.push_back(r);
    // Parents go first because a safe-area rectangle is placed using its parent's world matrix,
    // which must be up to date by then.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Sync();
}

glm::vec2 RectTransform::CurrentAnchoredPosition() const {
    // Before the first sync the Transform's position says nothing about the layout, so the stored
    // value counts.
    if (!synced_)
        return anchoredPosition_;
    const glm::vec3 local = transform().localPosition();
    if (local.x == written_.x && local.y == written_.y)
        return anchoredPosition_;
    // With the anchor reference at (50, 0), a Transform moved to (80, 10) yields (30, 10).
    return glm::vec2(local) - AnchorReference();  // moved through the Transform
}

void RectTransform::LoadAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    // Without this, a Transform position that differs from written_ would replace the loaded value
    // at the next sync.
    synced_ = false;
    ++g_geometryVersion;
}

void RectTransform::Awake() {
    ++g_geometryVersion;  // a new rectangle, or one whose fields scene data set
    Sync();
}

std::uint64_t RectTransform::geometryVersion() {
    return g_geometryVersion;
}

void RectTransform::InvalidateGeometry() {
    ++g_geometryVersion;
}

void RectTransform::Reshape(glm::vec2& field, glm::vec2 value) {
    // Setting the same value again must not bump the version, which would drop every cached size.
    if (field == value)
        return;
    field = value;
    ++g_geometryVersion;
}

glm::vec2 RectTransform::AnchorReference() const {
    // ParentArea uses the parent without a null check, so this case has to end here.
    if (parentRect() == nullptr)
        return {0.f, 0.f};
    const Rect pr = ParentArea();
    const glm::vec2 ps{pr.width, pr.height};
    // Anchors 0 and 1 with pivot 0.5 give 0.5; in a 400-wide parent with a centred pivot that is
    // -200 + 400 * 0.5 = 0.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return glm::vec2{pr.x, pr.y} + ps * anchor;
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr)
        return glm::vec2{0.f};
    // The parent's cached size is enough here; only a safe-area rectangle needs the cut area.
    if (!insideSafeArea_)
        return parent->size();
    const Rect area = ParentArea();
    return {area.width, area.height};
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = parentRect();
    const Rect whole = parent->rect();
    // No insets: exactly the parent's rectangle, with no round trip through screen pixels.
    if (!insideSafeArea_ || Screen::safeInsets() == ScreenInsets{})
        return whole;
    const Rect safe = Screen::safeArea();
    const glm::mat4 toLocal = parent->transform().worldToLocalMatrix();
    const glm::vec4 a = toLocal * glm::vec4(safe.x, safe.y, 0.f, 1.f);
    const glm::vec4 b = toLocal * glm::vec4(safe.xMax(), safe.yMax(), 0.f, 1.f);
    // A negative parent scale swaps the two mapped corners, so they are sorted before being cut to
    // the parent. Two corners suffice only while the parent is not rotated.
    const glm::vec2 lo =
        glm::max(glm::min(glm::vec2(a), glm::vec2(b)), glm::vec2(whole.x, whole.y));
    const glm::vec2 hi =
        glm::min(glm::max(glm::vec2(a), glm::vec2(b)), glm::vec2(whole.xMax(), whole.yMax()));
    // A parent wholly outside the safe area keeps an empty rectangle at the nearest edge.
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(0.f));
    // If the parent spans 0 to 100 and the safe area 120 to 300, lo is 120 and hi 100: the size
    // becomes 0 and the start 100.
    const glm::vec2 start = glm::min(lo, glm::vec2(whole.xMax(), whole.yMax()));
    return {start.x, start.y, size.x, size.y};
}

HH_REGISTER_COMPONENT(RectTransform);

}  // namespace hh
