/*
 * Edits the shared state that TweenSystem advances, so changes reach a running tween in its next
 * pass; on an empty handle the setters do nothing and return the handle for chaining.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/CallbackGuard.h"
#include "platform/tween/TweenState.h"

namespace hh {

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (state_)
        state_->delay = seconds < 0.f ? 0.f : seconds;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (state_)
        state_->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (state_) {
        // A count of 0 becomes 1, and a negative one is endless.
        state_->loops = count == 0 ? 1 : count;
        state_->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (state_)
        state_->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (!state_ || state_->done)
        return;
    // Set before the callback runs, so a Kill from inside it returns at once.
    state_->done = true;
    if (!complete || !state_->target)
        return;
    if (!state_->began)
        state_->captureStart();
    state_->apply(1.f);
    if (state_->onComplete)
        GuardedCall("tween completion", state_->onComplete);
}

bool TweenHandle::IsActive() const {
    return state_ && !state_->done && state_->target.IsAlive();
}

}  // namespace hh
