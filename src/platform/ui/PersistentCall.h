#pragma once
// PersistentCall: an event binding from scene data, a method called by name on a component:
//   "onClick": [{"target": "@/Canvas/Home:TapToStartPanel", "method": "OnClickStart"}]
//   "onClick": [{"target": "@/Managers:GameManager", "method": "ChangeScene", "arg": 3}]
// ("argument" is accepted for "arg".)
// The method goes through the component registry (void() or void(int)). Without "arg", an
// event that carries a bool or int passes its value instead (toggles pass 1 for on, 0 for off).

#include <limits>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

template <class T>
class Reflector;

struct PersistentCall {
    // "No argument": the event's own value is passed, if it has one.
    static constexpr int kNoArg = std::numeric_limits<int>::min();

    Ref<Component> target;
    std::string method;
    int arg = kNoArg;

    std::optional<int> argument() const {
        return arg == kNoArg ? std::nullopt : std::optional<int>(arg);
    }
    // Calls the method; a missing target or method is logged, not thrown.
    void Invoke(std::optional<int> eventValue) const;

    static void Reflect(Reflector<PersistentCall>& r);
};

}  // namespace hh
