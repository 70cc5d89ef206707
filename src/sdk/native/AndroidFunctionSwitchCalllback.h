#pragma once
// Receives the publisher's function switches (Java interface
// "com.varno.vrn.idal.GameFunctionSwitchCallback"). The registered callback stays registered
// and runs at once on the native side's thread: it must not touch scene objects.

#include <string>

namespace hh::Varno {

class AndroidFunctionSwitchCalllback {
public:
    // functionKey: a FunctionType member name. Throws std::invalid_argument for any other
    // text, and the callback is not called.
    void onFunctionSwitchResult(const std::string& functionKey, bool functionSwitch);
};

}  // namespace hh::Varno
