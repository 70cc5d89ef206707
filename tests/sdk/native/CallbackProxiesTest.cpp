// The proxies as the native side calls them, from its own thread: each answer reaches its slot
// on the main thread at the next frame, or at once on the native thread for the slots that
// are meant to run there.

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "sdk/SdkFixture.h"
#include "sdk/native/AndroidBannerADVRNAdCallback.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidInterADVRNAdCallback.h"
#include "sdk/native/AndroidProxyCallback.h"
#include "sdk/native/AndroidRewardADVRNAdCallback.h"
#include "sdk/native/AndroidVRNCommonCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"

namespace hh::test {
namespace {

using namespace Varno;

// Adds one thing to the shared fixture: a way to call a proxy off the main thread. A test then
// looks at its results before and after Frame(), which tells a queued answer from one given at
// once.
class CallbackProxiesTest : public SdkFixture {
protected:
    // Calls the proxy the way the Java side does: on a thread of its own.
    template <class F>
    static void FromNativeThread(F&& call) {
        // The join makes the whole proxy call end before this helper returns. Callbacks and
        // lambdas can therefore capture test locals by reference, and plain ints and vectors need
        // no lock. An exception that escaped the call would end the process, since nothing on this
        // thread catches it, so a call expected to throw has to be made directly from the test.
        std::thread native(std::forward<F>(call));
        native.join();
    }
};

// Failure and success drain the same slot, and the first answer empties it. The count goes from 0
// to 1 on the failure and stays at 1 when the success finds nothing to call.
TEST_F(CallbackProxiesTest, InitFailureReleasesTheInitCallbackLikeSuccess) {
    AndroidProxyCallback proxy;
    int inits = 0;
    VRNSDKCallback::mInitCallback.Set([&] { ++inits; });
    FromNativeThread([&] { proxy.onInitFail(); });
    // The native thread has already ended here, so a count of 0 means the answer was queued and
    // not merely late.
    EXPECT_EQ(inits, 0) << "nothing runs before the frame";
    Frame();
    EXPECT_EQ(inits, 1);
    FromNativeThread([&] { proxy.onInitSuccess(); });
    Frame();
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(log.Contains("onInitFail"));
    EXPECT_TRUE(log.Contains("onInitSuccess in AndroidProxyCallback"));
}

// Unlike the init slot, this one survives its answers: a single registration receives all four
// events. Pausing reports false and resuming true, and events queued within one frame arrive in
// call order.
TEST_F(CallbackProxiesTest, FocusChangesKeepTheirCallback) {
    AndroidProxyCallback proxy;
    std::vector<bool> focus;
    VRNSDKCallback::SetGameFocusCallback([&](bool f) { focus.push_back(f); });
    FromNativeThread([&] {
        proxy.onPause();
        proxy.onResume();
        proxy.pauseGame();
        proxy.resumeGame();
    });
    Frame();
    EXPECT_EQ(focus, (std::vector<bool>{false, true, false, true}));
    for (const char* line : {"onPause", "onResume", "pauseGame", "resumeGame"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

// The two answers use separate slots, so a reward answer, even one that was not earned, must not
// clear the callback a later show failure needs.
TEST_F(CallbackProxiesTest, RewardWithoutRewardStillLeavesTheShowFailedCallback) {
    AndroidRewardADVRNAdCallback proxy;
    std::vector<std::string> calls;
    VRNSDKCallback::mRewardCallback.Set(
        [&](bool earned) { calls.push_back(earned ? "earned" : "not earned"); });
    VRNSDKCallback::mRewardShowFailedCallback.Set([&] { calls.push_back("failed"); });
    FromNativeThread([&] {
        // Only the flag reaches the callback, as earned = false; the message and the code are seen
        // in the log line alone.
        proxy.onReward("done", 3, false);
        proxy.onShowFail(57, "real");
    });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"not earned", "failed"}));
    EXPECT_TRUE(log.Contains("onReward, msg : done , code : 3 , isReward : False"));
    EXPECT_TRUE(log.Contains("AndroidRewardADVRNAdCallback onShowFail, code : 57 , msg : real"));
}

// The proxy queues a lookup of the slot, not the callback found at call time. The call is over
// before the second Set, yet the answer goes to "new" and "old" never runs.
TEST_F(CallbackProxiesTest, QueuedWorkReadsTheSlotWhenItRuns) {
    AndroidRewardADVRNAdCallback proxy;
    std::vector<std::string> calls;
    VRNSDKCallback::mRewardCallback.Set([&](bool) { calls.push_back("old"); });
    FromNativeThread([&] { proxy.onReward("", 0, true); });
    VRNSDKCallback::mRewardCallback.Set([&](bool) { calls.push_back("new"); });
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

// The click slot is kept, so two clicks count 2. The five other events leave that count alone.
TEST_F(CallbackProxiesTest, RewardClicksKeepTheirCallbackAndOtherEventsOnlyLog) {
    AndroidRewardADVRNAdCallback proxy;
    int clicks = 0;
    VRNSDKCallback::SetRewardClickCallback([&] { ++clicks; });
    FromNativeThread([&] {
        proxy.onClicked();
        proxy.onClicked();
        proxy.onClosed();
        proxy.onSkip();
        proxy.onLoaded();
        proxy.onShow();
        proxy.onLoadFail(4, "net");
    });
    Frame();
    EXPECT_EQ(clicks, 2);
    for (const char* line :
         {"AndroidRewardADVRNAdCallback onClicked", "AndroidRewardADVRNAdCallback onClosed",
          "AndroidRewardADVRNAdCallback onSkip", "AndroidRewardADVRNAdCallback onLoaded",
          "AndroidRewardADVRNAdCallback onShow",
          "AndroidRewardADVRNAdCallback onLoadFail, code : 4 , msg : net"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(CallbackProxiesTest, InterstitialShowFailureNamesItsReasonAndContinues) {
    // Codes 58 and 59 have reasons of their own. The last row shows that a code without one, here
    // 1, is reported with the same reason as 57.
    const std::pair<int, const char*> cases[] = {{58, "iv show failed - AdIsNotReady"},
                                                 {59, "iv show failed - AdIsReadyCannotShow"},
                                                 {57, "iv show failed - AdShowFailReal"},
                                                 {1, "iv show failed - AdShowFailReal"}};
    AndroidInterADVRNAdCallback proxy;
    for (const auto& [code, reason] : cases) {
        SCOPED_TRACE(code);
        // The comparison below is with the complete list of lines, so those of the previous round
        // have to go first.
        log.Clear();
        int continued = 0;
        // The counter belongs to this round, so the callback has to be set again each time; one
        // kept from an earlier round would refer to a dead variable.
        VRNSDKCallback::mInterAdCallback.Set([&] { ++continued; });
        // The init-capture gives the lambda a copy of the code, because before C++20 a structured
        // binding can't be captured by itself.
        FromNativeThread([&, code = code] { proxy.onShowFail(code, "x"); });
        Frame();
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"onShowFail", reason}));
    }
}

// Showing, clicking and a failed load leave the slot alone. The first close takes the callback,
// and the second finds the slot empty and logs a message without continuing again.
TEST_F(CallbackProxiesTest, InterstitialCloseContinuesOnceAndOtherEventsOnlyLog) {
    AndroidInterADVRNAdCallback proxy;
    int continued = 0;
    VRNSDKCallback::mInterAdCallback.Set([&] { ++continued; });
    FromNativeThread([&] {
        proxy.onShow();
        proxy.onClicked();
        proxy.onLoadFail(2, "x");
        proxy.onClosed();
        proxy.onClosed();
    });
    log.Expect("An interstitial answered \"closed\" with no request waiting");
    Frame();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{
                  "onShow", "onClicked", "onLoadFail", "onClosed", "onClosed",
                  "An interstitial answered \"closed\" with no request waiting; the answer "
                  "changes nothing."}));
}

// No frame is run here: the log lines are already complete when the native thread has ended.
TEST_F(CallbackProxiesTest, BannerEventsOnlyLog) {
    AndroidBannerADVRNAdCallback proxy;
    FromNativeThread([&] {
        proxy.onLoadFail(3, "no fill");
        proxy.onShowFail(5, "hidden");
        proxy.onShow();
    });
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"onLoadFail, code : 3 , msg : no fill",
                                        "onShowFail, code : 5 , msg : hidden", "onShow"}));
}

TEST_F(CallbackProxiesTest, NativeThreadCallbacksRunAtOnceOnThatThread) {
    // A default id belongs to no thread, so the comparison at the end also fails if the callback
    // never ran.
    std::thread::id ranOn;
    std::vector<std::string> got;
    VRNSDKCallback::SetVRNCommonCallback([&](CommonCallbackCode code, std::string msg) {
        ranOn = std::this_thread::get_id();
        got.push_back(VRNEnumName(code) + " " + msg);
    });
    VRNSDKCallback::SetVRNUserSourceCallback([&](bool organic, std::string source) {
        got.push_back((organic ? "organic " : "paid ") + source);
    });
    // The number of lambda parameters picks the overload. Both user source callbacks stay
    // registered side by side, as the two separate answers below show.
    VRNSDKCallback::SetVRNUserSourceCallback(
        [&](bool organic, std::string source, std::string campaign) {
            got.push_back((organic ? "organic " : "paid ") + source + " " + campaign);
        });
    AndroidVRNCommonCalllback common;
    AndroidVRNUserSourceCalllback source;
    AndroidVRNUserSourceCalllbackWithCampaignName campaign;
    std::thread::id nativeThread;
    FromNativeThread([&] {
        nativeThread = std::this_thread::get_id();
        common.onCall(990002, "timeout");
        common.onCall(990001, "again");  // one-shot: already cleared
        source.onResult(false, "ads");
        campaign.onResult(true, "store", "spring");
    });
    // There are three entries for four calls, because the common slot was emptied by its first
    // answer. No frame is needed before reading them.
    EXPECT_EQ(got, (std::vector<std::string>{"FirebaseOnlineParamGet_Failed timeout", "paid ads",
                                             "organic store spring"}));
    EXPECT_EQ(ranOn, nativeThread);
    EXPECT_TRUE(log.Contains("VRNCallback onCall, code : 990002 , msg : timeout"));
    EXPECT_TRUE(log.Contains("VRNCallback onCall, isOrganic : False , userSource : ads"));
    EXPECT_TRUE(log.Contains(
        "VRNCallback onCall, isOrganic : True , userSource : store , campaignName : spring"));
}

// Keys must match exactly: neither another letter case nor a number in text form is accepted. A
// rejected key throws before any callback runs, so only the two valid answers are recorded,
// without a frame.
TEST_F(CallbackProxiesTest, FunctionSwitchesKeepTheirCallbackAndRejectUnknownKeys) {
    std::vector<std::pair<FunctionType, bool>> got;
    VRNSDKCallback::SetFunctionSwitchCalllback(
        [&](FunctionType type, bool on) { got.emplace_back(type, on); });
    AndroidFunctionSwitchCalllback proxy;
    proxy.onFunctionSwitchResult("Function_IA", true);
    proxy.onFunctionSwitchResult("Function_name", false);
    EXPECT_THROW(proxy.onFunctionSwitchResult("function_ia", true), std::invalid_argument);
    EXPECT_THROW(proxy.onFunctionSwitchResult("2", true), std::invalid_argument);
    EXPECT_EQ(got, (std::vector<std::pair<FunctionType, bool>>{
                       {FunctionType::Function_IA, true}, {FunctionType::Function_name, false}}));
}

}  // namespace
}  // namespace hh::test
