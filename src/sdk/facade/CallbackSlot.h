#pragma once
// CallbackSlot: a place for at most one pending callback. A new Set overwrites the callback
// held before, which is then never called. The slot is safe to use from any thread; the
// callback itself always runs outside the slot's lock, on the calling thread.

#include <functional>
#include <mutex>
#include <utility>

namespace hh::Varno {

template <class... Args>
class CallbackSlot {
public:
    using Callback = std::function<void(Args...)>;

    void Set(Callback callback) {
        std::lock_guard lock(mutex_);
        callback_ = std::move(callback);
    }
    void Clear() { Set(nullptr); }
    bool IsSet() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(callback_);
    }

    // Calls the callback and keeps it. False when the slot is empty.
    bool Call(Args... args) {
        Callback callback;
        {
            std::lock_guard lock(mutex_);
            callback = callback_;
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
            std::lock_guard lock(mutex_);
            callback = std::exchange(callback_, nullptr);
        }
        if (!callback)
            return false;
        callback(std::forward<Args>(args)...);
        return true;
    }

private:
    mutable std::mutex mutex_;
    Callback callback_;
};

}  // namespace hh::Varno
