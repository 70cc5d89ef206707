#pragma once
// A component for event bindings to call; registered in ControlsTest.cpp.

#include <vector>

#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"

namespace hh::test {

class BindingTarget : public Component {
public:
    static void Reflect(Reflector<BindingTarget>& r) {
        r.Method("Hit", &BindingTarget::Hit);
        r.Method("Ping", &BindingTarget::Ping);
    }
    void Hit(int v) { hits.push_back(v); }
    void Ping() { hits.push_back(-1); }
    std::vector<int> hits;
};

}  // namespace hh::test
