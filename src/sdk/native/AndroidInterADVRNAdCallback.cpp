#include "sdk/native/AndroidInterADVRNAdCallback.h"

#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNEnums.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::Varno {
namespace {

void ReleaseInterstitialCallback() {
    Loom::QueueOnMainThread(
        [](const std::any&) { VRNSDKCallback::mInterAdCallback.CallAndClear(); }, std::string());
}

const char* ShowFailReason(int32_t code) {
    switch (code) {
        case static_cast<int32_t>(AdShowFailCodeType::AdIsReadyCannotShow):
            return "iv show failed - AdIsReadyCannotShow";
        case static_cast<int32_t>(AdShowFailCodeType::AdIsNotReady):
            return "iv show failed - AdIsNotReady";
        default:
            return "iv show failed - AdShowFailReal";
    }
}

}  // namespace

void AndroidInterADVRNAdCallback::onClosed() {
    VRNDebugger::LogDebug("onClosed");
    ReleaseInterstitialCallback();
}

void AndroidInterADVRNAdCallback::onClicked() {
    VRNDebugger::LogDebug("onClicked");
}

void AndroidInterADVRNAdCallback::onSkip() {
    VRNDebugger::LogDebug("onSkip");
}

void AndroidInterADVRNAdCallback::onLoaded() {
    VRNDebugger::LogDebug("onLoaded");
}

void AndroidInterADVRNAdCallback::onLoadFail(int32_t /*code*/, const std::string& /*msg*/) {
    VRNDebugger::LogDebug("onLoadFail");
}

void AndroidInterADVRNAdCallback::onShow() {
    VRNDebugger::LogDebug("onShow");
}

void AndroidInterADVRNAdCallback::onShowFail(int32_t code, const std::string& /*msg*/) {
    VRNDebugger::LogDebug("onShowFail");
    VRNDebugger::LogDebug(ShowFailReason(code));
    ReleaseInterstitialCallback();
}

}  // namespace hh::Varno
