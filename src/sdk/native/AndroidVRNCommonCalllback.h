#pragma once
// Receives the publisher SDK's general notices (Java interface "com.varno.vrn.idal.VRNCalllback").
// The registered callback runs at once on the native side's thread: it must not touch scene
// objects.

#include <cstdint>
#include <string>

namespace hh::Varno {

class AndroidVRNCommonCalllback {
public:
    // code: a CommonCallbackCode value.
    void onCall(int32_t code, const std::string& msg);
};

}  // namespace hh::Varno
