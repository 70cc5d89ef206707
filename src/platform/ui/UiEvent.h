#pragma once
// UiEvent<Args...>: the event of a button, toggle, slider or scroll view. Scene-data bindings
// (PersistentCall) run first, then the listeners added in code, in the order they were added.
// Every call is guarded: one that throws is logged and the rest still run.
//
// RemoveAllListeners drops the code listeners only. To replace an event as a whole, bindings
// included, assign a new one: `button.onClick() = UiEvent<>();`. Invoke works on a copy, so a
// listener may replace or clear the event it is called from.

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/CallbackGuard.h"
#include "platform/ui/PersistentCall.h"

namespace hh {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    void SetPersistentCalls(std::vector<PersistentCall> calls) { persistent_ = std::move(calls); }

    void Invoke(Args... args) {
        const auto persistent = persistent_;
        const auto listeners = listeners_;
        const std::optional<int> value = EventValue(args...);
        for (const PersistentCall& call : persistent)
            call.Invoke(value);
        for (const auto& entry : listeners)
            GuardedCall("event listener", [&] { entry.second(args...); });
    }

private:
    static std::optional<int> EventValue(const Args&... args) {
        if constexpr (sizeof...(Args) == 1 && (std::is_integral_v<Args> && ...)) {
            return static_cast<int>((args, ...));
        } else {
            ((void)args, ...);
            return std::nullopt;
        }
    }

    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace hh
