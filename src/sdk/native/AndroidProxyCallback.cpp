/*
 * Brings the native side's start-up result and its pause and resume events to the main thread.
 * Each event writes its debug line at once, then queues a task that reads the callback slot when
 * it runs.
 */
#include "sdk/native/AndroidProxyCallback.h"

#include <string>

#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::Varno {
namespace {

// Shared by success and failure, so the callback is not told which occurred. CallAndClear lets it
// run once.
void ReleaseInitCallback() {
    Loom::QueueOnMainThread([](const std::any&) { VRNSDKCallback::mInitCallback.CallAndClear(); },
                            std::string());
}

// Call keeps the listener for the next change. Two events map to each state, so it may get the
// same value twice in a row, such as false from onPause and again from pauseGame.
void SendFocus(bool focused) {
    Loom::QueueOnMainThread(
        [focused](const std::any&) { VRNSDKCallback::mGameFocusCallback.Call(focused); },
        std::string());
}

}  // namespace

void AndroidProxyCallback::onInitSuccess() {
    VRNDebugger::LogDebug("onInitSuccess in AndroidProxyCallback");
    ReleaseInitCallback();
}

void AndroidProxyCallback::onInitFail() {
    VRNDebugger::LogDebug("onInitFail");
    ReleaseInitCallback();
}

void AndroidProxyCallback::onPause() {
    VRNDebugger::LogDebug("onPause");
    SendFocus(false);
}

void AndroidProxyCallback::pauseGame() {
    VRNDebugger::LogDebug("pauseGame");
    SendFocus(false);
}

void AndroidProxyCallback::onResume() {
    VRNDebugger::LogDebug("onResume");
    SendFocus(true);
}

void AndroidProxyCallback::resumeGame() {
    VRNDebugger::LogDebug("resumeGame");
    SendFocus(true);
}

}  // namespace hh::Varno
