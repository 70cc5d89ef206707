/*
 * Turns touches into UI callbacks, and builds the ordered list of graphics that hit tests read. In
 * the Input phase the root canvases are laid out, then each touch goes through Press, Drag and
 * Release, which share one PointerEventData per finger, kept in pointers_ from touch-down to
 * touch-up. Hit tests walk the list from its end, so what is drawn last is hit first. Objects
 * remembered between events are looked up again with TryGet, because handlers may have destroyed
 * them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawList.h"

namespace hh {
namespace {

// Rectangles that do not meet give a zero size, not a negative one: spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool InsideClip(const Rect& r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

// How a subtree is drawn: p' = p * scale + offset (screen pixels), colours times tint.
struct Motion {
    float scale = 1.f;
    glm::vec2 offset{0.f};
    Color tint = Color::White();
};

// `outer` applied after a control's own motion about its rectangle's centre.
Motion Compose(const Motion& outer, const Selectable::DrawMotion& own, RectTransform& rect) {
    const glm::vec2 center = rect.ScreenRect().center();
    // Scaling about a centre c is p * s + c * (1 - s). With c = 100 and s = 0.9 the shift is 10,
    // and the centre stays put: 100 * 0.9 + 10 = 100. offsetX is in local units, so it is
    // converted to pixels first.
    const glm::vec2 shift =
        center * (1.f - own.scale) + glm::vec2{own.offsetX * rect.ScreenScale().x, 0.f};
    Motion m;
    m.scale = outer.scale * own.scale;
    // The control's own motion comes first, so the outer scale also multiplies its shift.
    m.offset = outer.scale * shift + outer.offset;
    m.tint = {outer.tint.r * own.tint.r, outer.tint.g * own.tint.g, outer.tint.b * own.tint.b,
              outer.tint.a * own.tint.a};
    return m;
}

Rect Moved(const Rect& r, const Motion& m) {
    return {r.x * m.scale + m.offset.x, r.y * m.scale + m.offset.y, r.width * m.scale,
            r.height * m.scale};
}

// Depth-first in draw order: an object's graphics, then its children.
void Collect(GameObject& object, int clip, Motion motion,
             std::vector<EventSystem::GraphicEntry>& out, std::vector<Rect>& clips) {
    // An inactive object drops its whole subtree from the list.
    if (!object.activeInHierarchy())
        return;
    const auto& components = object.components();
    // Motions are gathered in a pass of their own, so graphics on this object move with its
    // control whatever the component order. `motion` is passed by value, so siblings are not
    // affected.
    for (const auto& c : components) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (s == nullptr || !s->isActiveAndEnabled())
            continue;
        const Selectable::DrawMotion own = s->Motion();
        if (!own.IsIdentity())
            if (auto* rt = object.GetComponent<RectTransform>())
                motion = Compose(motion, own, *rt);
    }
    for (const auto& c : components) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            out.push_back({g, clip, motion.scale, motion.offset, motion.tint});
    }
    // A mask clips only the children; graphics on its own object were added above with the
    // inherited clip.
    int childClip = clip;
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled()) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            Rect r = Moved(rt->ScreenRect(), motion);
            // Intersecting with the inherited clip lets one index stand for the whole nest of
            // masks.
            if (clip != kUiNoClip)
                r = Intersect(r, clips[static_cast<size_t>(clip)]);
            clips.push_back(r);
            childClip = static_cast<int>(clips.size()) - 1;
        }
    }
    for (Transform* child : object.transform().children())
        Collect(child->gameObject(), childClip, motion, out, clips);
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : input_(scene.System<InputSystem>()) {}

void EventSystem::AddCanvas(Canvas& canvas) {
    // A canvas already in the list keeps its place. One that was removed and is enabled again goes
    // to the end, and so on top of its equals.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

// Returns a shared scratch list that the next call rewrites, so code looping over it must not
// cause another call.
const std::vector<Canvas*>& EventSystem::RootCanvases() {
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas())
            roots_.push_back(c);
    // The sort must be stable to keep enable order among equals: A, B, C with orders 1, 0, 0 come
    // out as B, C, A.
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots_;
}

const std::vector<EventSystem::GraphicEntry>& EventSystem::CollectGraphics(
    std::vector<Rect>& clips) {
    graphics_.clear();
    clips.clear();
    for (Canvas* canvas : RootCanvases()) {
        canvas->Layout();
        Collect(canvas->gameObject(), kUiNoClip, Motion{}, graphics_, clips);
    }
    return graphics_;
}

Graphic* EventSystem::Raycast(glm::vec2 screen) {
    // This refills graphics_ too, so a list obtained from an earlier CollectGraphics call is
    // overwritten.
    CollectGraphics(clips_);
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        Graphic* g = it->graphic;
        // A graphic with raycastTarget off is looked through and does not block what lies beneath
        // it.
        if (!g->raycastTarget())
            continue;
        if (it->clip != kUiNoClip && !InsideClip(clips_[static_cast<size_t>(it->clip)], screen))
            continue;
        if (g->rectTransform().ContainsScreenPoint(screen))
            return g;
    }
    return nullptr;
}

// The result stays valid until that finger lifts, since std::map does not move its entries when
// others are added or erased.
const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? &it->second : nullptr;
}

void EventSystem::OnPhase(FramePhase phase, Scene& /*scene*/) {
    if (phase != FramePhase::Input)
        return;
    for (Canvas* canvas : RootCanvases())
        canvas->Layout();
    // A copy: handlers may inject input, which only lands next frame anyway.
    const std::vector<Touch> touches = input_.touches();
    for (const Touch& t : touches)
        ProcessTouch(t);
}

void EventSystem::OnComponentDestroyed(Component& component) {
    // Drops the raw pointer before it dangles; if OnDisable already removed it, the erase finds
    // nothing.
    if (auto* canvas = dynamic_cast<Canvas*>(&component))
        RemoveCanvas(*canvas);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        PointerEventData& data = pointers_[touch.fingerId];
        // A finger id can be used again, so nothing from an earlier press may remain.
        data = PointerEventData{};
        data.pointerId = touch.fingerId;
        data.position = touch.position;
        Press(data);
        return;
    }
    auto it = pointers_.find(touch.fingerId);
    if (it == pointers_.end())
        return;  // pressed before the UI existed
    PointerEventData& data = it->second;
    // The delta needs the old position, so it is taken before the overwrite: from (100, 50) to
    // (106, 50) it is (6, 0).
    data.delta = touch.position - data.position;
    data.position = touch.position;
    Drag(data);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Release(data, touch.phase == TouchPhase::Canceled);
        // Erased last, because `data` refers into this entry while Release runs.
        pointers_.erase(it);
    }
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* hit = RaycastObject(data.position);
    data.pointerEnter = hit;
    data.pressPosition = data.position;
    data.delta = {0.f, 0.f};
    data.eligibleForClick = true;
    data.rawPointerPress = hit;

    // On empty space `hit` is null; the searches then return null and Execute does nothing, so the
    // press is recorded without a target.
    GameObject* press = ExecuteEvents::FindHandler<IPointerDownHandler>(hit);
    ExecuteEvents::Execute<IPointerDownHandler>(
        press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (press == nullptr)
        press = ExecuteEvents::FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    SetPressed(press, true);

    GameObject* drag = ExecuteEvents::FindHandler<IDragHandler>(hit);
    data.pointerDrag = drag;
    // Sent at press time, so a handler can clear useDragThreshold before Drag tests it.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.TryGet();
    if (drag == nullptr || (data.delta.x == 0.f && data.delta.y == 0.f))
        return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        const bool far = moved.x * moved.x + moved.y * moved.y >= dragThreshold_ * dragThreshold_;
        if (data.useDragThreshold && !far)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
    }
    if (GameObject* press = data.pointerPress.TryGet(); press != nullptr && press != drag) {
        // Someone else took the drag: the press ends here, without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        SetPressed(press, false);
        data.eligibleForClick = false;
        // With the handle empty, Release sends no second pointer-up and later moves skip this
        // block.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
    GameObject* press = data.pointerPress.TryGet();
    ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SetPressed(press, false);

    GameObject* hit = RaycastObject(data.position);
    data.pointerEnter = hit;
    GameObject* clickHandler = ExecuteEvents::FindHandler<IPointerClickHandler>(hit);
    // A click needs the same object at both ends: if a child took the press with a down handler
    // and only its parent handles clicks, none is sent. IsAlive is asked again because OnPointerUp
    // may have destroyed the object.
    if (!canceled && press != nullptr && data.pointerPress.IsAlive() && press == clickHandler &&
        data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // A press that never became a drag gets no end-drag, while a canceled touch that was dragging
    // still does.
    if (GameObject* drag = data.pointerDrag.TryGet(); drag != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, "OnEndDrag",
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

// Execute reaches every enabled Selectable on the object and ignores null, so callers need not
// check.
void EventSystem::SetPressed(GameObject* object, bool pressed) {
    ExecuteEvents::Execute<Selectable>(object, pressed ? "SetPressed(true)" : "SetPressed(false)",
                                       [&](Selectable& s) { s.SetPressed(pressed); });
}

GameObject* EventSystem::RaycastObject(glm::vec2 screen) {
    Graphic* g = Raycast(screen);
    return g != nullptr ? &g->gameObject() : nullptr;
}

}  // namespace hh
