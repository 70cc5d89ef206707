#pragma once
// How the event system finds and calls handlers: on an object, every active and enabled
// component that implements the handler interface is called, each guarded by the engine's
// catch-all; a handler search walks up from an object to the first one with such a component.

#include <string_view>

#include "platform/scene/CallbackGuard.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace hh {

class ExecuteEvents {
public:
    // True when `object` has a component that takes I.
    template <class I>
    static bool CanHandle(const GameObject& object) {
        for (const auto& c : object.components())
            if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get()))
                return true;
        return false;
    }

    // The first object from `start` upwards that takes I, or null.
    template <class I>
    static GameObject* FindHandler(GameObject* start) {
        for (GameObject* o = start; o != nullptr; o = o->ParentObject())
            if (CanHandle<I>(*o))
                return o;
        return nullptr;
    }

    // Calls `call(handler)` on every component of `object` that takes I. Returns whether any
    // did. Handlers may change the scene; components added meanwhile are not called.
    template <class I, class F>
    static bool Execute(GameObject* object, std::string_view hook, F&& call) {
        if (object == nullptr || !object->activeInHierarchy())
            return false;
        bool handled = false;
        const size_t count = object->components().size();
        for (size_t i = 0; i < count && i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            I* handler = dynamic_cast<I*>(c);
            if (handler == nullptr || c->isDestroyed() || !c->isActiveAndEnabled())
                continue;
            handled = true;
            GuardedCall(*c, hook, [&] { call(*handler); });
        }
        return handled;
    }
};

}  // namespace hh
