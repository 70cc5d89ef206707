/*
 * Reports interstitial events as debug lines and ends the waiting request on two of them, onClosed
 * and onShowFail. Both queue a task through Loom, and that task calls and empties the slot
 * ShowInterstitialAd filled. Clicks, skips, loading and showing leave the slot alone, so a skipped
 * advertisement releases the game only once a close or a show failure follows.
 */
#include "sdk/native/AndroidInterADVRNAdCallback.h"

#include "platform/log/Debug.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNEnums.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::Varno {
namespace {

// An answer that finds no request waiting came twice, or after the game stopped waiting.
void ReleaseInterstitialCallback(const char* answer) {
    Loom::QueueOnMainThread(
        [answer](const std::any&) {
            // The slot is tested inside the queued task, not when the event arrives. answer is
            // captured as a bare pointer, which outlives the wait because the callers pass string
            // literals; a temporary string's text would not.
            if (!VRNSDKCallback::mInterAdCallback.CallAndClear())
                Debug::LogWarning(std::string("An interstitial answered \"") + answer +
                                  "\" with no request waiting; the answer changes nothing.");
        },
        std::string());
}

// Names two known codes and puts every other one under AdShowFailReal. The result serves the debug
// line only.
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
    ReleaseInterstitialCallback("closed");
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
    // The reason stays in the log: the game's callback takes no arguments and cannot tell a
    // failure from a close.
    VRNDebugger::LogDebug(ShowFailReason(code));
    ReleaseInterstitialCallback("not shown");
}

}  // namespace hh::Varno
