// The double answers from its own Java thread through our Java proxy classes. Answers that
// touch the game wait in Loom for the main thread's next frame; the common, user-source and
// switch answers run at once on the Java thread.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "jvm/JvmFixture.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"

namespace hh::test {
namespace {

using namespace Varno;

// The callback slots are static and the lambdas put into them capture a test's locals by
// reference, so an answer has to be delivered before those locals go out of scope.
class JavaCallbacksTest : public JvmFixture {
protected:
    // Init causes answers and log lines of its own. Settle lets them finish and the log is
    // cleared, so the log checks in the tests match only what the test itself caused.
    JavaCallbacksTest() {
        bridge->Init(nullptr);
        Settle();
        Calls();
        log.Clear();
    }

    // Records where and when a game callback ran.
    struct Probe {
        // Needs no lock as long as the callbacks run inside the main thread's frame, which is what
        // the tests using a Probe check.
        std::vector<std::string> events;
        // Stays set once a callback has run on another thread, however many run correctly after
        // it.
        bool offMainThread = false;
        // Taken when the Probe is built, so it must be built on the test's own thread.
        std::thread::id main = std::this_thread::get_id();
        void Ran(std::string what) {
            offMainThread |= std::this_thread::get_id() != main;
            events.push_back(std::move(what));
        }
    };

    // Waits for the double, checks nothing ran yet, then runs the frame that delivers.
    void DeliverOnTheNextFrame(Probe& probe) {
        // The wait comes first so that the Java thread has finished answering. Without it the
        // empty check would prove nothing, and the frame could run before the answer was queued.
        CallDouble("awaitIdle");
        EXPECT_TRUE(probe.events.empty()) << "ran before the main thread's frame";
        // A single frame has to deliver everything that is waiting.
        scene.Frame(1.0 / 60);
        EXPECT_FALSE(probe.offMainThread);
    }
};

TEST_F(JavaCallbacksTest, RewardedOutcomesArriveOnTheMainThread) {
    struct Case {
        const char* outcome;
        std::vector<std::string> expected;
    };
    // A closed ad still runs the reward callback, with false, while an ad that cannot be shown
    // runs the failure callback instead. Each list has one entry, so a second callback would fail
    // the case.
    const Case cases[] = {{"earned", {"reward true"}},
                          {"closed", {"reward false"}},
                          {"unavailable", {"show failed"}}};
    for (const Case& c : cases) {
        Probe probe;
        // The outcome has to be set before the ad is shown, since the double answers the show
        // call. The JNI signature names one String argument and no result, and the C++ arguments
        // must agree with it.
        CallDouble("setRewardedOutcome", "(Ljava/lang/String;)V", std::string(c.outcome));
        // Set again for each case because the lambda refers to that case's own probe.
        VRNSDKCallback::mRewardCallback.Set(
            [&](bool earned) { probe.Ran(earned ? "reward true" : "reward false"); });
        VRNSDKCallback::mRewardShowFailedCallback.Set([&] { probe.Ran("show failed"); });
        bridge->showRewardAd("RV_Revive", -1);
        DeliverOnTheNextFrame(probe);
        EXPECT_EQ(probe.events, c.expected) << c.outcome;
    }
    EXPECT_TRUE(
        log.Contains("AndroidRewardADVRNAdCallback onShowFail, code : 58 , msg : AdIsNotReady"));
    // This line comes from the closed case and the one above from the unavailable case; the log
    // keeps the lines of all three.
    EXPECT_TRUE(log.Contains("onReward, msg :  , code : 0 , isReward : False"));
}

TEST_F(JavaCallbacksTest, InterstitialClosedOrFailedReleasesTheCallbackOnTheMainThread) {
    Probe probe;
    VRNSDKCallback::mInterAdCallback.Set([&] { probe.Ran("closed"); });
    bridge->showInterstitialAd("IV_Success", IVADType::IV1);
    DeliverOnTheNextFrame(probe);
    EXPECT_EQ(probe.events, std::vector<std::string>{"closed"});

    Probe failed;
    // A failed show runs the same callback as a close, so whatever waits for the ad goes on either
    // way. It is set again here to record into the second probe.
    VRNSDKCallback::mInterAdCallback.Set([&] { failed.Ran("failed"); });
    // The double sends the failure by itself, without an ad being shown first.
    CallDouble("sendInterstitialShowFail", "(ILjava/lang/String;)V", int32_t{58},
               std::string("AdIsNotReady"));
    DeliverOnTheNextFrame(failed);
    EXPECT_EQ(failed.events, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.Contains("iv show failed - AdIsNotReady"));
}

TEST_F(JavaCallbacksTest, FocusClicksAndInitAnswersArriveOnTheMainThread) {
    Probe probe;
    VRNSDKCallback::mGameFocusCallback.Set(
        [&](bool focused) { probe.Ran(focused ? "focus" : "pause"); });
    VRNSDKCallback::mRewardClickCallback.Set([&] { probe.Ran("click"); });
    VRNSDKCallback::mInitCallback.Set([&] { probe.Ran("init"); });
    // Both values of the flag lead to the same pause and focus events; the log has separate lines
    // for onPause and pauseGame, and for onResume and resumeGame.
    CallDouble("sendPause", "(Z)V", false);
    CallDouble("sendResume", "(Z)V", false);
    CallDouble("sendPause", "(Z)V", true);
    CallDouble("sendResume", "(Z)V", true);
    CallDouble("sendRewardClick");
    // The init callback runs for a failed init too.
    CallDouble("sendInitFail");
    DeliverOnTheNextFrame(probe);
    // Six answers sent before one frame arrive in that frame, in the order they were sent.
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"pause", "focus", "pause", "focus", "click", "init"}));
    for (const char* line : {"onPause", "onResume", "pauseGame", "resumeGame",
                             "AndroidRewardADVRNAdCallback onClicked", "onInitFail"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(JavaCallbacksTest, CommonUserSourceAndSwitchAnswersRunOnTheJavaThread) {
    // Atomic because it is raised on the Java thread, outside the lock that guards the list.
    std::atomic<int> offMain{0};
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> got;
    std::mutex mutex;
    auto ran = [&](std::string what) {
        // The comparison adds 1 for a run off the main thread and 0 otherwise.
        offMain += std::this_thread::get_id() != main;
        std::lock_guard lock(mutex);
        got.push_back(std::move(what));
    };
    VRNSDKCallback::mVRNCommonCallback.Set([&](CommonCallbackCode code, std::string msg) {
        ran("common " + std::to_string(static_cast<int>(code)) + " " + msg);
    });
    VRNSDKCallback::mVRNUserSourceCallback.Set([&](bool organic, std::string source) {
        // A bool prints as 0 or 1 and no space follows it, so a source that is not organic reads
        // "source 0facebook".
        ran("source " + std::to_string(organic) + source);
    });
    VRNSDKCallback::mVRNUserSourceCallbackWithCampaignName.Set(
        [&](bool organic, std::string source, std::string campaign) {
            ran("campaign " + std::to_string(organic) + source + "/" + campaign);
        });
    VRNSDKCallback::mFunctionSwitchCalllback.Set(
        [&](FunctionType type, bool on) { ran(VRNEnumName(type) + (on ? " on" : " off")); });
    // These two calls only store what the double will answer later; the answers come when the
    // callbacks are registered below, which is why the common answer is first in the list.
    CallDouble("setUserSource", "(ZLjava/lang/String;Ljava/lang/String;)V", false,
               std::string("facebook"), std::string("spring"));
    CallDouble("setSwitch", "(Ljava/lang/String;Z)V", std::string("Function_IA"), true);
    CallDouble("sendCommon", "(ILjava/lang/String;)V", int32_t{990002}, std::string("offline"));
    // Waiting after each request keeps the order of the answers fixed, and after the last one the
    // list can be read without the lock.
    CallDouble("awaitIdle");
    bridge->SetUserSourceCallback(std::make_shared<AndroidVRNUserSourceCalllback>());
    CallDouble("awaitIdle");
    // The same stored source is answered again, but this proxy class passes the campaign name on
    // and fills the other slot.
    bridge->SetUserSourceCallback(
        std::make_shared<AndroidVRNUserSourceCalllbackWithCampaignName>());
    CallDouble("awaitIdle");
    // Function_name was given no value in the double, so its answer is off. The answers follow the
    // order of this list.
    bridge->SetFunctionSwitchCalllback({FunctionType::Function_IA, FunctionType::Function_name},
                                       std::make_shared<AndroidFunctionSwitchCalllback>());
    CallDouble("awaitIdle");
    // No frame has run: these answers did not wait for the main thread.
    EXPECT_EQ(got, (std::vector<std::string>{"common 990002 offline", "source 0facebook",
                                             "campaign 0facebook/spring", "Function_IA on",
                                             "Function_name off"}));
    // One for each expected entry: all five ran off the main thread.
    EXPECT_EQ(offMain.load(), 5);
    EXPECT_TRUE(log.Contains("VRNCallback onCall, code : 990002 , msg : offline"));
    EXPECT_TRUE(
        log.Contains("VRNCallback onCall, isOrganic : False , userSource : facebook , "
                     "campaignName : spring"));
}

// Null Java strings reach the game as "", in the debug lines and in the callbacks.
TEST_F(JavaCallbacksTest, NullStringsArriveAsEmptyText) {
    Probe probe;
    VRNSDKCallback::mRewardShowFailedCallback.Set([&] { probe.Ran("show failed"); });
    // Filled at once on the Java thread and read only after the wait in DeliverOnTheNextFrame; the
    // show failure goes to the probe instead because it waits for the frame.
    std::vector<std::string> texts;
    // The brackets make an empty string visible in the result.
    VRNSDKCallback::mVRNCommonCallback.Set(
        [&](CommonCallbackCode, std::string msg) { texts.push_back("common[" + msg + "]"); });
    VRNSDKCallback::mVRNUserSourceCallbackWithCampaignName.Set(
        [&](bool, std::string source, std::string campaign) {
            texts.push_back("source[" + source + "][" + campaign + "]");
        });
    // A null jobject stands where the signature has a String, so Java receives null and not an
    // empty string.
    CallDouble("sendRewardShowFail", "(ILjava/lang/String;)V", int32_t{57}, jobject{nullptr});
    CallDouble("sendCommon", "(ILjava/lang/String;)V", int32_t{990001}, jobject{nullptr});
    CallDouble("setUserSource", "(ZLjava/lang/String;Ljava/lang/String;)V", true, jobject{nullptr},
               jobject{nullptr});
    bridge->SetUserSourceCallback(
        std::make_shared<AndroidVRNUserSourceCalllbackWithCampaignName>());
    DeliverOnTheNextFrame(probe);
    EXPECT_EQ(probe.events, std::vector<std::string>{"show failed"});
    EXPECT_EQ(texts, (std::vector<std::string>{"common[]", "source[][]"}));
    EXPECT_TRUE(log.Contains("AndroidRewardADVRNAdCallback onShowFail, code : 57 , msg : "));
    EXPECT_TRUE(Errors().empty());
}

// A switch key that names no function: the proxy's error stays on the native side as one
// error line, no C++ exception crosses into Java, and the next answer still arrives.
TEST_F(JavaCallbacksTest, AnUnknownSwitchKeyIsOneErrorLineAndNoCallback) {
    std::vector<std::string> got;
    VRNSDKCallback::mFunctionSwitchCalllback.Set(
        [&](FunctionType type, bool) { got.push_back(VRNEnumName(type)); });
    // The empty list asks for no switch, so the only answers are the two sent below.
    bridge->SetFunctionSwitchCalllback({}, std::make_shared<AndroidFunctionSwitchCalllback>());
    // Differs from Function_IA only in case, so the lookup of names has to be case-sensitive for
    // this to be unknown.
    CallDouble("sendSwitch", "(Ljava/lang/String;Z)V", std::string("Function_ia"), true);
    CallDouble("sendSwitch", "(Ljava/lang/String;Z)V", std::string("Function_bing"), true);
    CallDouble("awaitIdle");
    // The good key sent after the bad one still arrives, so the error did not stop the Java thread
    // or drop the callback.
    EXPECT_EQ(got, std::vector<std::string>{"Function_bing"});
    // Fatal on a wrong count, because the next line reads the first error.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Function_ia"), std::string::npos) << Errors()[0];
}

}  // namespace
}  // namespace hh::test
