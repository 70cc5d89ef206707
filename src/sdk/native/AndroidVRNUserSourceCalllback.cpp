/*
 * Logs where the player came from and hands it to the registered callback within the same call.
 */
#include "sdk/native/AndroidVRNUserSourceCalllback.h"

#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNSDKCallback.h"

namespace hh::Varno {

void AndroidVRNUserSourceCalllback::onResult(bool isOrganic, const std::string& userSource) {
    VRNDebugger::LogDebug(std::string("VRNCallback onCall, isOrganic : ") +
                          (isOrganic ? "True" : "False") + " , userSource : " + userSource);
    // The slot is cleared with the call, so one registration serves one answer.
    VRNSDKCallback::mVRNUserSourceCallback.CallAndClear(isOrganic, userSource);
}

}  // namespace hh::Varno
