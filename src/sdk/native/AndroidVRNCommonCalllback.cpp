/*
 * Logs a notice from the native side and passes it straight to the registered callback, without
 * going through Loom.
 */
#include "sdk/native/AndroidVRNCommonCalllback.h"

#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNSDKCallback.h"

namespace hh::Varno {

void AndroidVRNCommonCalllback::onCall(int32_t code, const std::string& msg) {
    VRNDebugger::LogDebug("VRNCallback onCall, code : " + std::to_string(code) + " , msg : " + msg);
    // Clearing the slot means a later notice needs a new registration.
    VRNSDKCallback::mVRNCommonCallback.CallAndClear(static_cast<CommonCallbackCode>(code), msg);
}

}  // namespace hh::Varno
