#pragma once
// ProcessLifetime<T>: a T that is built on first use and never destroyed. For state that
// threads outside the engine (the publisher's Java threads) may still reach while the process
// exits and static destructors run: they find it intact instead of freed. What it holds at exit
// stays reachable from static storage, so leak checkers do not report it.

#include <new>
#include <utility>

namespace hh {

template <class T>
class ProcessLifetime {
public:
    template <class... Args>
    explicit ProcessLifetime(Args&&... args) {
        new (storage_) T(std::forward<Args>(args)...);
    }
    ProcessLifetime(const ProcessLifetime&) = delete;
    ProcessLifetime& operator=(const ProcessLifetime&) = delete;
    // Trivial on purpose: the T is never destroyed.
    ~ProcessLifetime() = default;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    const T& get() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }
    T& operator*() { return get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace hh
