#pragma once
// PersistentCall: an event binding from scene data, a method called by name on a component:
//   "onClick": [{"target": "@/Canvas/Home:TapToStartPanel", "method": "OnClickStart"}]
//   "onClick": [{"target": "@/Managers:GameManager", "method": "ChangeScene", "arg": 3}]
// The method goes through the component registry (void() or void(int)). Without "arg", an
// event that carries a bool or int passes its value instead (toggles pass 1 for on, 0 for off).

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

template <class T>
class Reflector;

struct PersistentCall {
    Ref<Component> target;
    std::string method;
    std::optional<int> arg;

    // Calls the method; a missing target or method is logged, not thrown.
    void Invoke(std::optional<int> eventValue) const;

    static void Reflect(Reflector<PersistentCall>& r);

private:
    int ArgOrZero() const { return arg.value_or(0); }
    void SetArg(int v) { arg = v; }
};

}  // namespace hh
