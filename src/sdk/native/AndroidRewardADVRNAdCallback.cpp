/*
 * Writes a debug line for each rewarded-advertisement event on the calling thread, then queues
 * work through Loom for the three that reach the game: click, failed show and reward. The queued
 * work uses the VRNSDKCallback slots on the main thread, where a failed show or a reward empties
 * its own slot. The other events end at the debug line.
 */
#include "sdk/native/AndroidRewardADVRNAdCallback.h"

#include "platform/log/Debug.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::Varno {
namespace {

const std::string kTag = "AndroidRewardADVRNAdCallback ";

// An answer that finds no request waiting came twice, or after the game stopped waiting.
void NoRequestWaiting(const std::string& answer) {
    Debug::LogWarning("A rewarded advertisement answered \"" + answer +
                      "\" with no request waiting; the answer changes nothing.");
}

}  // namespace

void AndroidRewardADVRNAdCallback::onClosed() {
    VRNDebugger::LogDebug(kTag + "onClosed");
}

void AndroidRewardADVRNAdCallback::onClicked() {
    VRNDebugger::LogDebug(kTag + "onClicked");
    // The lambda ignores its parameter; the empty string only fills the std::any argument.
    Loom::QueueOnMainThread([](const std::any&) { VRNSDKCallback::mRewardClickCallback.Call(); },
                            std::string());
}

void AndroidRewardADVRNAdCallback::onSkip() {
    VRNDebugger::LogDebug(kTag + "onSkip");
}

void AndroidRewardADVRNAdCallback::onLoaded() {
    VRNDebugger::LogDebug(kTag + "onLoaded");
}

void AndroidRewardADVRNAdCallback::onLoadFail(int32_t code, const std::string& msg) {
    VRNDebugger::LogDebug(kTag + "onLoadFail, code : " + std::to_string(code) + " , msg : " + msg);
}

void AndroidRewardADVRNAdCallback::onShow() {
    VRNDebugger::LogDebug(kTag + "onShow");
}

void AndroidRewardADVRNAdCallback::onShowFail(int32_t code, const std::string& msg) {
    VRNDebugger::LogDebug(kTag + "onShowFail, code : " + std::to_string(code) + " , msg : " + msg);
    Loom::QueueOnMainThread(
        [](const std::any&) {
            // A false result is taken as an empty slot, so a second failure for the same request
            // ends in the warning.
            if (!VRNSDKCallback::mRewardShowFailedCallback.CallAndClear())
                NoRequestWaiting("not shown");
        },
        std::string());
}

void AndroidRewardADVRNAdCallback::onReward(const std::string& msg, int32_t code, bool isReward) {
    VRNDebugger::LogDebug("onReward, msg : " + msg + " , code : " + std::to_string(code) +
                          " , isReward : " + (isReward ? "True" : "False"));
    // isReward is captured by value because the lambda runs in a later frame step, after this
    // method has returned; msg and code go no further than the debug line.
    Loom::QueueOnMainThread(
        [isReward](const std::any&) {
            // An early close releases the slot too: the callback receives false, and a repeated
            // answer then finds nothing waiting.
            if (!VRNSDKCallback::mRewardCallback.CallAndClear(isReward))
                NoRequestWaiting(isReward ? "earned" : "closed early");
        },
        std::string());
}

}  // namespace hh::Varno
