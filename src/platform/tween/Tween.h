#pragma once
// Handles to running tweens. A tween changes one value of a target component from a start
// value to an end value over a duration of game time. It begins after its delay, reads its
// start value then (unless From set one), eases with OutQuad unless told otherwise, and
// ends in the first frame whose game time reaches creation + delay + duration x loops.
// If its target is destroyed it ends silently, without the completion callback.

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace hh {

enum class LoopType { Restart, Yoyo };

struct TweenState;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // count: number of cycles, -1 for endless. Yoyo runs every other cycle backwards.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops the tween. complete: jump to the end value and run the completion callback.
    void Kill(bool complete = false);
    // Still running (not completed, killed, or orphaned by its target).
    bool IsActive() const;

protected:
    std::shared_ptr<TweenState> state_;
};

// A tween of a value of type V, which can be given its start value.
template <class V>
class TypedTween : public TweenHandle {
public:
    using TweenHandle::TweenHandle;
    // The target jumps to `value` now and the tween runs from there to the end value.
    TypedTween& From(V value);
    TypedTween& SetDelay(float s) {
        TweenHandle::SetDelay(s);
        return *this;
    }
    TypedTween& SetEase(Ease e) {
        TweenHandle::SetEase(e);
        return *this;
    }
    TypedTween& SetLoops(int n, LoopType t = LoopType::Restart) {
        TweenHandle::SetLoops(n, t);
        return *this;
    }
    TypedTween& OnComplete(std::function<void()> cb) {
        TweenHandle::OnComplete(std::move(cb));
        return *this;
    }
};

}  // namespace hh
