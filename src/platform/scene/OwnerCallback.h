#pragma once
// Callbacks that may outlive the component that asked for them: a tween's completion, a count
// that chains tweens, an answer from an SDK, a listener on another object's button. Such a
// callback holds its owner by Ref and reaches it through one of two binders:
//
//   IfAlive(owner, f)   runs f(owner, args...) while the owner exists, active or not;
//   IfActive(owner, f)  runs it only while the owner exists and is active and enabled.
//
// Otherwise the call does nothing: a gone owner is no error, nothing is logged, and the
// callback never touches a deleted object. An owner exists, as a Ref sees it, up to the end
// of the frame that destroys it; from the Destroy call on it is no longer active.
//
// IfAlive is the rule, since a hidden owner keeps its state and goes on counting; take
// IfActive where a hidden owner must drop the answer it was waiting for (a countdown hidden
// part-way that would otherwise start, later, what it counts down to).
//
// `f` is a member function of the owner (&Panel::Step) or anything callable as
// f(Owner&, args...); its result is dropped. The owner may be given as a pointer (`this`) or
// a Ref; an unset owner counts as gone. A callback whose owner cannot go first (a listener
// the owner removes in OnDisable) needs no binder.

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

// What the owner must be for a bound callback to run.
enum class OwnerCheck { Alive, ActiveAndEnabled };

template <class T, class F, OwnerCheck Check>
class OwnerCallback {
public:
    OwnerCallback(Ref<T> owner, F f) : owner_(std::move(owner)), f_(std::move(f)) {}

    template <class... Args>
    void operator()(Args&&... args) const {
        T* owner = owner_.TryGet();
        if (owner == nullptr)
            return;
        if constexpr (Check == OwnerCheck::ActiveAndEnabled) {
            if (!owner->isActiveAndEnabled())
                return;
        }
        std::invoke(f_, *owner, std::forward<Args>(args)...);
    }

private:
    Ref<T> owner_;
    F f_;
};

template <class T, class F>
OwnerCallback<T, F, OwnerCheck::Alive> IfAlive(Ref<T> owner, F f) {
    return {std::move(owner), std::move(f)};
}

template <class T, class F>
OwnerCallback<T, F, OwnerCheck::Alive> IfAlive(T* owner, F f) {
    return {Ref<T>(owner), std::move(f)};
}

template <class T, class F>
OwnerCallback<T, F, OwnerCheck::ActiveAndEnabled> IfActive(Ref<T> owner, F f) {
    static_assert(std::is_base_of_v<Component, T>, "only a component is active and enabled");
    return {std::move(owner), std::move(f)};
}

template <class T, class F>
OwnerCallback<T, F, OwnerCheck::ActiveAndEnabled> IfActive(T* owner, F f) {
    return IfActive(Ref<T>(owner), std::move(f));
}

}  // namespace hh
