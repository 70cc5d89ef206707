#pragma once
// CallbackSlot: a place for at most one pending callback. A new Set overwrites the callback
// held before, which is then never called. The slot is safe to use from any thread; the
// callback itself always runs outside the slot's lock, on the calling thread.
//
// Slots are process-wide statics that the publisher's threads call into; a slot is never
// destroyed, so a thread that calls in while the process exits finds it intact.

#include <functional>
#include <mutex>
#include <utility>

#include "platform/scene/ProcessLifetime.h"

namespace hh::Varno {

template <class... Args>
class CallbackSlot {
public:
    using Callback = std::function<void(Args...)>;

    void Set(Callback callback) {
        std::lock_guard lock(state_->mutex);
        state_->callback = std::move(callback);
    }
    void Clear() { Set(nullptr); }
    bool IsSet() const {
        std::lock_guard lock(state_->mutex);
        return static_cast<bool>(state_->callback);
    }

    // Calls the callback and keeps it. False when the slot is empty.
    bool Call(Args... args) {
        Callback callback;
        {
            std::lock_guard lock(state_->mutex);
            callback = state_->callback;
        }
        if (!callback)
            return false;
        callback(std::forward<Args>(args)...);
        return true;
    }

    // Empties the slot, then calls what it held, so a request made from inside the callback
    // finds an empty slot and keeps its own callback. False when the slot was empty.
    bool CallAndClear(Args... args) {
        Callback callback;
        {
            std::lock_guard lock(state_->mutex);
            callback = std::exchange(state_->callback, nullptr);
        }
        if (!callback)
            return false;
        callback(std::forward<Args>(args)...);
        return true;
    }

private:
    struct State {
        std::mutex mutex;
        Callback callback;
    };
    mutable ProcessLifetime<State> state_;
};

}  // namespace hh::Varno
