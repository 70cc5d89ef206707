#pragma once
// InputSystem: the scene's input state. Events arrive at any time (window, bot, tests) and
// queue; at the frame's Input phase the queue is applied, so every reader in a frame sees the
// same state. A pointer or key changes its pressed state at most once per frame: a press and
// a release that arrive in the same frame show as a press in this frame and a release in the
// next, and later events wait with them. Read it through Input (Input.h).
//
// Pointers: id 0 is the mouse's left button, touch fingers use ids >= 1. Every pressed
// pointer is a Touch. The "mouse" (button 0, mousePosition) follows the primary pointer: the
// first one pressed while none was, until it lifts; with nothing pressed it follows the
// mouse's hover moves.

#include <array>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/scene/SceneSystem.h"

namespace hh {

class InputSystem : public SceneSystem {
public:
    // An event as it was queued; ReleaseAll is one too, so a recording can queue it again.
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, ReleaseAll };
    struct Event {
        Kind kind;
        int id = 0;  // pointer id
        glm::vec2 position{0.f};
        KeyCode key = KeyCode::None;
    };
    // Sees every event as it is queued, before it is applied (a session recording); the
    // events ReleaseAll queues itself are not shown, only the ReleaseAll.
    using Observer = std::function<void(const Event&)>;
    void SetObserver(Observer observer) { observer_ = std::move(observer); }
    // Queues an event seen by an observer, exactly as it was queued then.
    void Queue(const Event& e);

    void QueuePointerDown(int pointerId, glm::vec2 position);
    void QueuePointerMove(int pointerId, glm::vec2 position);
    void QueuePointerUp(int pointerId, glm::vec2 position);
    // The press ends without a release (focus lost): phase Canceled, no click.
    void QueuePointerCancel(int pointerId);
    void QueueKey(KeyCode key, bool down);
    // Drops queued events and releases everything at the next frame.
    void ReleaseAll();

    int Order() const override { return SystemOrder::kInput; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    // Applies the queue; the Input phase calls it once per frame.
    void BeginFrame();

    // Pressed pointers plus the ones that lifted this frame, in the order they were pressed.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int pointerId) const;

    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }

    bool mouseHeld() const { return primaryId_ >= 0 && !primaryLifted_; }
    bool mouseDown() const { return mouseDown_; }
    bool mouseUp() const { return mouseUp_; }
    glm::vec2 mousePosition() const { return mousePosition_; }
    // Moved this frame, pixels; zero in the frame a finger elsewhere becomes the mouse.
    glm::vec2 mouseDelta() const { return mouseDelta_; }

private:
    struct KeyState {
        bool held = false, down = false, up = false;
        bool changed = false;  // pressed state already changed this frame
    };

    static int Index(KeyCode key) { return static_cast<int>(key); }
    void Push(const Event& e);
    void StartFrame();
    // False when the event must wait for the next frame.
    bool Apply(const Event& e);
    bool ApplyPress(const Event& e);
    bool ApplyRelease(const Event& e);
    void ApplyMove(const Event& e);
    bool ApplyKey(const Event& e);
    Touch* Find(int pointerId);
    bool ChangedThisFrame(int pointerId) const;

    Observer observer_;
    bool releasing_ = false;  // ReleaseAll queues its own events: the observer saw it already
    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    std::vector<int> changedPointers_;  // ids that pressed or lifted this frame
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    int primaryId_ = -1;
    bool primaryLifted_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    glm::vec2 mousePosition_{0.f};
    glm::vec2 frameStartMouse_{0.f};
    glm::vec2 mouseDelta_{0.f};
};

}  // namespace hh
