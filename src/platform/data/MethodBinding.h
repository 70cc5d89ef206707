#pragma once
// MethodBinding: a method call set up in scene data, for button clicks and similar events:
//   {"target": "@/Canvas/Shop:ShopPanel", "method": "Open", "argument": 2}
// The target names a component (with ":Type"); the method is one its type registered with
// Reflector::Method. A void() method ignores the argument.

#include <string>

#include "platform/data/Reflector.h"
#include "platform/scene/Ref.h"

namespace hh {

struct MethodBinding {
    Ref<Component> target;
    std::string method;
    int argument = 0;

    // Calls the method through the registry. False, with one log line, when the target is
    // unset or gone or has no such method.
    bool Invoke() const;

    static void Reflect(Reflector<MethodBinding>& r) {
        r.Field("target", &MethodBinding::target);
        r.Field("method", &MethodBinding::method);
        r.Field("argument", &MethodBinding::argument);
    }
};

}  // namespace hh
