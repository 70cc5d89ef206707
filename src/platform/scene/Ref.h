#pragma once
// Ref<T>: a handle to a scene object or component that knows when its target is gone.
// Keep Refs across frames instead of raw pointers; using an unset or dead Ref throws
// MissingReference, which the engine logs before carrying on.

#include <memory>
#include <type_traits>

#include "platform/scene/MissingReference.h"
#include "platform/scene/Object.h"
#include "platform/scene/TypeName.h"

namespace hh {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? AsObject(target)->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    // True while a target is set and still exists.
    bool IsAlive() const { return ptr_ != nullptr && life_ && life_->alive; }
    explicit operator bool() const { return IsAlive(); }
    bool IsSet() const { return ptr_ != nullptr; }

    // The target, or throws MissingReference.
    T* Get() const {
        if (!IsAlive())
            Throw();
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The target, or null when unset or gone.
    T* TryGet() const { return IsAlive() ? ptr_ : nullptr; }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
    friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

private:
    template <class U>
    friend class Ref;

    static const Object* AsObject(const T* p) { return static_cast<const Object*>(p); }

    [[noreturn]] void Throw() const {
        if (ptr_ == nullptr)
            throw MissingReference("The reference to a " + TypeName<T>() + " has not been set.");
        throw MissingReference("The " + TypeName<T>() +
                               " has been destroyed but is still being accessed.");
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace hh
