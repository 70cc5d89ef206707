/*
 * Turns a stream of queued input events into one steady state per frame. The Queue calls add to
 * queue_ through Push, which shows each event to the observer first. BeginFrame then clears the
 * last frame's one-frame marks, applies events from the front and works out the mouse movement.
 * The apply functions return false to stop that loop, leaving their event at the front for the
 * next frame.
 */
#include "platform/input/InputSystem.h"

// Events are applied in arrival order until one would change a pointer or key that already
// changed this frame; that event and all after it stay queued. Holding back the rest keeps
// the order between different pointers intact.

#include <algorithm>

namespace hh {

void InputSystem::Push(const Event& e) {
    if (observer_ && !releasing_)
        observer_(e);
    queue_.push_back(e);
}

void InputSystem::QueuePointerDown(int pointerId, glm::vec2 position) {
    Push({Kind::Down, pointerId, position});
}

void InputSystem::QueuePointerMove(int pointerId, glm::vec2 position) {
    Push({Kind::Move, pointerId, position});
}

void InputSystem::QueuePointerUp(int pointerId, glm::vec2 position) {
    Push({Kind::Up, pointerId, position});
}

void InputSystem::QueuePointerCancel(int pointerId) {
    Push({Kind::Cancel, pointerId});
}

// None and Count are dropped before Push, so the observer does not see them. Count would also
// index one past the end of keys_.
void InputSystem::QueueKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count)
        return;
    Push({down ? Kind::KeyDown : Kind::KeyUp, 0, {}, key});
}

void InputSystem::Queue(const Event& e) {
    // ReleaseAll is run again, not queued, so what it releases depends on what is pressed at this
    // moment.
    if (e.kind == Kind::ReleaseAll)
        ReleaseAll();
    else if (e.kind != Kind::KeyDown && e.kind != Kind::KeyUp)
        Push(e);
    else if (e.key != KeyCode::None && e.key != KeyCode::Count)
        Push(e);
}

// With finger 1 and key A held, the queue ends up as a cancel for 1 and a key-up for A. Presses
// still waiting in the queue are dropped and never show.
void InputSystem::ReleaseAll() {
    if (observer_)
        observer_({Kind::ReleaseAll});
    releasing_ = true;
    queue_.clear();
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            QueuePointerCancel(t.fingerId);
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].held)
            QueueKey(static_cast<KeyCode>(i), false);
    releasing_ = false;
}

void InputSystem::OnPhase(FramePhase phase, Scene& /*scene*/) {
    if (phase == FramePhase::Input)
        BeginFrame();
}

void InputSystem::BeginFrame() {
    StartFrame();
    // An event is popped only once applied. Given down 1, up 1, down 2, the first frame applies
    // down 1 and the next applies the other two.
    while (!queue_.empty() && Apply(queue_.front()))
        queue_.pop_front();
    mouseDelta_ = mousePosition_ - frameStartMouse_;
}

const Touch* InputSystem::FindTouch(int pointerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == pointerId)
            return &t;
    return nullptr;
}

void InputSystem::StartFrame() {
    // Lifted touches stay for one frame so readers can see them end. They must go before the loop
    // below, which would turn their phase back to Stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.f, 0.f};
    }
    changedPointers_.clear();
    for (KeyState& k : keys_)
        k.down = k.up = k.changed = false;
    // The primary id is cleared a frame after the lift, so a finger that lands in the lifting
    // frame does not become the mouse.
    if (primaryLifted_)
        primaryId_ = -1;
    primaryLifted_ = false;
    mouseDown_ = mouseUp_ = false;
    frameStartMouse_ = mousePosition_;
}

bool InputSystem::Apply(const Event& e) {
    switch (e.kind) {
        case Kind::Down:
            return ApplyPress(e);
        case Kind::Up:
        case Kind::Cancel:
            return ApplyRelease(e);
        case Kind::Move:
            ApplyMove(e);
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            return ApplyKey(e);
        case Kind::ReleaseAll:
            return true;  // never queued: ReleaseAll queues what it releases
    }
    return true;
}

bool InputSystem::ApplyPress(const Event& e) {
    // This must come before Find: a pointer lifted this frame is still in touches_, and its new
    // press would be dropped as already pressed.
    if (ChangedThisFrame(e.id))
        return false;
    if (Find(e.id) != nullptr)
        return true;  // already pressed: nothing to do
    touches_.push_back({e.id, e.position, {0.f, 0.f}, TouchPhase::Began});
    changedPointers_.push_back(e.id);
    // If the finger lands at (300, 200) and moves to (305, 200) in the same frame, the mouse delta
    // is (5, 0), wherever the mouse was before.
    if (primaryId_ < 0) {
        primaryId_ = e.id;
        mouseDown_ = true;
        // A finger landing elsewhere is not a mouse movement.
        if (e.id != 0)
            frameStartMouse_ = e.position;
        mousePosition_ = e.position;
    }
    return true;
}

bool InputSystem::ApplyRelease(const Event& e) {
    if (ChangedThisFrame(e.id))
        return false;
    Touch* t = Find(e.id);
    if (t == nullptr)
        return true;  // not pressed
    const bool cancel = e.kind == Kind::Cancel;
    // A cancel carries no position, so the touch keeps its last one.
    if (!cancel) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
    }
    t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    changedPointers_.push_back(e.id);
    if (e.id == primaryId_) {
        primaryLifted_ = true;
        mouseUp_ = true;
        mousePosition_ = t->position;
    }
    return true;
}

void InputSystem::ApplyMove(const Event& e) {
    Touch* t = Find(e.id);
    if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
        // Hover: only the mouse has a position without a press.
        if (e.id == 0 && primaryId_ < 0)
            mousePosition_ = e.position;
        return;
    }
    // Adds up over the frame: moves from 100 to 104 to 110 give 4 + 6 = 10.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    // Began is left alone, so a press that also moves in its first frame still shows as a press.
    if (t->phase == TouchPhase::Stationary)
        t->phase = TouchPhase::Moved;
    if (e.id == primaryId_)
        mousePosition_ = e.position;
}

bool InputSystem::ApplyKey(const Event& e) {
    KeyState& k = keys_[Index(e.key)];
    const bool down = e.kind == Kind::KeyDown;
    // Tested before changed, so a key repeat is used up at once and does not hold back the events
    // behind it.
    if (k.held == down)
        return true;  // repeat or stray release
    if (k.changed)
        return false;
    k.held = down;
    (down ? k.down : k.up) = true;
    k.changed = true;
    return true;
}

Touch* InputSystem::Find(int pointerId) {
    for (Touch& t : touches_)
        if (t.fingerId == pointerId)
            return &t;
    return nullptr;
}

bool InputSystem::ChangedThisFrame(int pointerId) const {
    return std::find(changedPointers_.begin(), changedPointers_.end(), pointerId) !=
           changedPointers_.end();
}

}  // namespace hh
