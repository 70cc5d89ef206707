/*
 * Turns each banner event into one debug line on the calling thread; no callback slot is touched
 * and nothing is queued, so the game does not learn of these events here.
 */
#include "sdk/native/AndroidBannerADVRNAdCallback.h"

#include "sdk/config/VRNDebugger.h"

namespace hh::Varno {

void AndroidBannerADVRNAdCallback::onClosed() {
    VRNDebugger::LogDebug("onClosed");
}

void AndroidBannerADVRNAdCallback::onClicked() {
    VRNDebugger::LogDebug("onClicked");
}

void AndroidBannerADVRNAdCallback::onSkip() {
    VRNDebugger::LogDebug("onSkip");
}

void AndroidBannerADVRNAdCallback::onLoaded() {
    VRNDebugger::LogDebug("onLoaded");
}

// Code and message are both written, here and in onShowFail, since the log is the one place they
// reach.
void AndroidBannerADVRNAdCallback::onLoadFail(int32_t code, const std::string& msg) {
    VRNDebugger::LogDebug("onLoadFail, code : " + std::to_string(code) + " , msg : " + msg);
}

void AndroidBannerADVRNAdCallback::onShow() {
    VRNDebugger::LogDebug("onShow");
}

void AndroidBannerADVRNAdCallback::onShowFail(int32_t code, const std::string& msg) {
    VRNDebugger::LogDebug("onShowFail, code : " + std::to_string(code) + " , msg : " + msg);
}

}  // namespace hh::Varno
