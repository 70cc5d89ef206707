#pragma once
// Receives where the player came from (Java interface "com.varno.vrn.idal.UserSourceCallback").
// The registered callback runs at once on the native side's thread: it must not touch scene
// objects.

#include <string>

namespace hh::Varno {

class AndroidVRNUserSourceCalllback {
public:
    void onResult(bool isOrganic, const std::string& userSource);
};

}  // namespace hh::Varno
