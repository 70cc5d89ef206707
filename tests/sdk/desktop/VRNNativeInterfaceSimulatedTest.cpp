/*
 * Drives the simulated publisher through the VRNSDKManager facade and watches how its answers
 * travel back. A request makes the publisher queue an answer, which passes through the proxies and
 * Loom and reaches the game's callback in a later frame. Three fixtures vary the timing: answers
 * held until the test delivers them, a publisher on its own thread, and a gated one whose request
 * waits for the answer. Tests that look at a request's callbacks have to release the answer and
 * run a frame first.
 */
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/ui/Text.h"
#include "sdk/SdkFixture.h"
#include "sdk/desktop/SimulatedToastPanel.h"
#include "sdk/facade/VRNSDKManager.h"

namespace hh::test {
namespace {

using namespace Varno;

class SimulatedPublisherTest : public SdkFixture {
protected:
    VRNSDKManager& Sdk() { return VRNSDKManager::Instance(); }
    // Delivers the answers to initialisation as well, so that the queue holds nothing from it when
    // a test makes its own requests.
    void Init() {
        Sdk().InitSDK({});
        Deliver();
    }
};

TEST_F(SimulatedPublisherTest, RewardedOutcomeSettingDecidesHowRequestsEnd) {
    struct Case {
        SimulatedAdOutcome outcome;
        std::vector<std::string> calls;
        bool ready;
    };
    // Closing early still counts as an answer: the reward callback runs with false. Only an
    // unavailable advertisement calls the failure callback, and only then does the ready check say
    // no.
    const Case cases[] = {{SimulatedAdOutcome::Earned, {"reward true"}, true},
                          {SimulatedAdOutcome::Closed, {"reward false"}, true},
                          {SimulatedAdOutcome::Unavailable, {"failed"}, false}};
    Init();
    for (const Case& c : cases) {
        std::string name(SimulatedAdOutcomeName(c.outcome));
        SCOPED_TRACE(name);
        publisher->SetRewardedOutcome(c.outcome);
        EXPECT_EQ(Sdk().IsReadyRewardAd(), c.ready);
        std::vector<std::string> calls;
        Sdk().ShowRewardAd(
            VRNRVPositionName::RV_Revive,
            [&](bool earned) {
                calls.push_back(std::string("reward ") + (earned ? "true" : "false"));
            },
            [&] { calls.push_back("failed"); }, true);
        // The event is recorded during the request itself, before the answer is delivered.
        EXPECT_EQ(Events().back(), "ad rewarded RV_Revive " + name);
        Deliver();
        EXPECT_EQ(calls, c.calls);
    }
    // The last case left rewarded advertisements unavailable, so this shows that the setting does
    // not touch interstitials.
    EXPECT_TRUE(Sdk().IsReadyInterstitialAd());
}

TEST_F(SimulatedPublisherTest, ARewardedAdThatCannotPayShowsThePublishersToastWhenAskedFor) {
    struct Case {
        SimulatedAdOutcome outcome;
        bool sdkToast;
        std::vector<std::string> toasts;
    };
    using S = VRNNativeInterfaceSimulated;
    // The toast depends on both the outcome and the flag: an unavailable advertisement stays
    // silent when the caller passes false, and an earned reward shows nothing even with true.
    const Case cases[] = {{SimulatedAdOutcome::Unavailable, true, {S::kNoAdToast}},
                          {SimulatedAdOutcome::Closed, true, {S::kClosedEarlyToast}},
                          {SimulatedAdOutcome::Earned, true, {}},
                          {SimulatedAdOutcome::Unavailable, false, {}}};
    Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SimulatedAdOutcomeName(c.outcome)) +
                     (c.sdkToast ? " with" : " without") + " the SDK's toasts");
        std::vector<std::string> toasts;
        // The hook holds a reference to this turn's vector, so each turn has to install a new one;
        // the same goes for the hook set after the loop.
        publisher->SetToastHook([&](const std::string& text) { toasts.push_back(text); });
        publisher->SetRewardedOutcome(c.outcome);
        Sdk().ShowRewardAd(
            VRNRVPositionName::RV_Revive, [](bool) {}, [] {}, c.sdkToast);
        EXPECT_EQ(toasts, c.toasts);  // at once, before the answer reaches the game
        Deliver();
    }
    std::vector<std::string> toasts;
    publisher->SetToastHook([&](const std::string& text) { toasts.push_back(text); });
    // A direct toast has no request behind it and still goes through the same hook.
    publisher->toast("Saved");
    EXPECT_EQ(toasts, std::vector<std::string>{"Saved"});
}

TEST_F(SimulatedPublisherTest, TheToastPanelShowsTheWordsAndGoesAwayAfterItsSeconds) {
    GameObject& panel = scene.CreateInactiveObject("Toast");
    // The panel starts inactive, and its text and duration are filled in before Show, which
    // switches it on.
    auto& toast = panel.AddComponent<SimulatedToastPanel>();
    toast.m_Text = scene.CreateObject("Text", &panel.transform()).AddComponent<Text>();
    toast.m_Seconds = 0.5f;
    Frame();
    toast.Show("No video");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(toast.m_Text->text(), "No video");
    // The toast must outlast 20 frames but not 40. Counted in frame time, 0.5 seconds end between
    // the two only if one step lasts roughly 0.0125 to 0.025 seconds, so changing the fixture's
    // step can break this test.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_TRUE(panel.activeSelf());
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(SimulatedPublisherTest, OverlayHookShowsEachAdvertisementBeforeItsAnswer) {
    std::vector<std::string> shown;
    std::vector<size_t> pendingAtShow;
    publisher->SetAdOverlay(
        [&](const Simulated::AdShow& ad) {
            // std::to_string prints a double with six decimals, hence the "2.500000" expected
            // below.
            shown.push_back(ad.kind + " " + ad.placement + " " + std::to_string(ad.seconds));
            pendingAtShow.push_back(publisher->PendingAnswers());
        },
        2.5);
    Init();
    int answers = 0;
    Sdk().ShowRewardAd(
        VRNRVPositionName::RV_SuccessMore, [&](bool) { ++answers; }, [] {}, true);
    Sdk().ShowInterstitialAd(
        VRNIVAdPositionName::IV_Fail, [&] { ++answers; }, IVADType::IV1);
    Deliver();
    // From here the request ends in the failure callback, which counts as the third answer but
    // adds nothing to the shown list.
    publisher->SetRewardedOutcome(SimulatedAdOutcome::Unavailable);
    Sdk().ShowRewardAd(
        VRNRVPositionName::RV_ShopSkin, [](bool) {}, [&] { ++answers; }, true);
    Deliver();
    // Nothing plays when there is no advertisement.
    EXPECT_EQ(shown, (std::vector<std::string>{"rewarded RV_SuccessMore 2.500000",
                                               "interstitial IV_Fail 2.500000"}));
    // The hook runs before the advertisement's own answer is queued: the first sees 0 waiting, and
    // the second sees 1, the answer to the rewarded request before it.
    EXPECT_EQ(pendingAtShow, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(answers, 3);
}

TEST_F(SimulatedPublisherTest, FocusChangesReachTheGame) {
    Init();
    std::vector<bool> focus;
    // One registration receives both changes, so this listener stays in place after its first
    // call.
    Sdk().SetGameFocusListener([&](bool f) { focus.push_back(f); });
    publisher->SendFocus(false);
    publisher->SendFocus(true);
    Deliver();
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(SimulatedPublisherTest, SwitchesAndUserSourceAnswerOnThePublisherThread) {
    Init();
    // Only this switch is set; Function_name is left alone and is reported as off.
    publisher->SetFunctionSwitch(FunctionType::Function_IA, true);
    std::vector<std::string> got;
    Sdk().SetFunctionSwitchListener({FunctionType::Function_IA, FunctionType::Function_name},
                                    [&](FunctionType type, bool on) {
                                        got.push_back(VRNEnumName(type) + (on ? " on" : " off"));
                                    });
    Sdk().SetUserSourceListener([&](bool organic, std::string source) {
        got.push_back((organic ? "organic " : "paid ") + source);
    });
    // Both switch types travel in a single native call, joined by "@". Starting two before the end
    // picks out just the two newest calls.
    EXPECT_EQ(CallsSince(publisher->Calls().size() - 2),
              (std::vector<std::string>{"setGameSwitchListener Function_IA@Function_name",
                                        "getUserSource"}));
    // Three answers: one for each of the two switch types and one for the user source.
    EXPECT_EQ(publisher->ReleaseAnswers(), 3);  // no frame needed: these run on that thread
    EXPECT_EQ(got,
              (std::vector<std::string>{"Function_IA on", "Function_name off", "organic organic"}));
}

TEST_F(SimulatedPublisherTest, OnlineParamsReadyNoticeFollowsInitialisation) {
    std::vector<CommonCallbackCode> codes;
    // Registered before Init, because the notice arrives with the answers to initialisation and
    // Init already delivers those.
    Sdk().SetVRNCommonCallback(
        [&](CommonCallbackCode code, std::string) { codes.push_back(code); });
    Init();
    EXPECT_EQ(codes,
              std::vector<CommonCallbackCode>{CommonCallbackCode::FirebaseOnlineParamGet_Succ});
}

TEST(SimulatedAdOutcome, Names) {
    for (SimulatedAdOutcome o : {SimulatedAdOutcome::Earned, SimulatedAdOutcome::Closed,
                                 SimulatedAdOutcome::Unavailable}) {
        // Each outcome has to survive the trip to its name and back. The names are lower case and
        // matched exactly, so "Earned" with a capital is not recognised.
        EXPECT_EQ(ParseSimulatedAdOutcome(SimulatedAdOutcomeName(o)), o);
    }
    EXPECT_EQ(SimulatedAdOutcomeName(SimulatedAdOutcome::Closed), "closed");
    EXPECT_EQ(ParseSimulatedAdOutcome("Earned"), std::nullopt);
    EXPECT_EQ(ParseSimulatedAdOutcome(""), std::nullopt);
}

// The publisher on its own thread, as in a desktop run: answers come from that thread, go
// through the proxies and Loom, and reach the game's callbacks on the main thread.
class ThreadedPublisherTest : public SdkFixture {
protected:
    ThreadedPublisherTest() : SdkFixture(Simulated::Settings{.threaded = true}) {
        // The proxies log a line when an answer comes in, and the sink runs on the logging thread,
        // so the recorded id tells which thread delivered the answer.
        sinkId = Debug::AddSink([this](const LogEntry& e) {
            if (e.message.starts_with("onInitSuccess") || e.message.starts_with("onReward"))
                proxyThreads.push_back(std::this_thread::get_id());
        });
    }
    // The sink captured this fixture, so it is removed before the members it writes to are
    // destroyed.
    ~ThreadedPublisherTest() override { Debug::RemoveSink(sinkId); }

    VRNSDKManager& Sdk() { return VRNSDKManager::Instance(); }

    int sinkId = 0;
    std::vector<std::thread::id> proxyThreads;  // written under the log's lock
};

TEST_F(ThreadedPublisherTest, FullRequestRoundTripFromThePublisherThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> callbackThreads;
    Sdk().InitSDK([&] { callbackThreads.push_back(std::this_thread::get_id()); });
    // Idle means the publisher has handed over its answers, not that the game has seen them: they
    // wait for the frame below.
    publisher->WaitUntilIdle();
    EXPECT_TRUE(callbackThreads.empty()) << "answers wait for the main thread's frame";
    Frame();
    ASSERT_EQ(callbackThreads.size(), 1u);

    std::vector<bool> results;
    Sdk().ShowRewardAd(
        VRNRVPositionName::RV_FailHunter,
        [&](bool earned) {
            callbackThreads.push_back(std::this_thread::get_id());
            results.push_back(earned);
        },
        [] { ADD_FAILURE() << "the advertisement was available"; }, true);
    publisher->WaitUntilIdle();
    Frame();
    EXPECT_EQ(results, std::vector<bool>{true});
    for (std::thread::id id : callbackThreads)
        EXPECT_EQ(id, mainThread);
    // One entry from onInitSuccess and one from onReward.
    ASSERT_EQ(proxyThreads.size(), 2u);
    for (std::thread::id id : proxyThreads)
        EXPECT_NE(id, mainThread);
    EXPECT_EQ(Events().back(), "ad rewarded RV_FailHunter earned");
}

TEST_F(ThreadedPublisherTest, StoppingThePublisherCutsAWaitingAnswerShort) {
    // An answer would be due only after an hour of overlay time, so the test can finish quickly
    // only if stopping the publisher interrupts that wait.
    publisher->SetAdOverlay([](const Simulated::AdShow&) {}, 3600.0);
    Sdk().InitSDK({});
    bool answered = false;
    Sdk().ShowInterstitialAd(
        VRNIVAdPositionName::IV_Success, [&] { answered = true; }, IVADType::IV1);
    EXPECT_GT(publisher->PendingAnswers(), 0u);
    VRNNativeInterface::SetInstance(nullptr);  // joins the thread
    // The instance behind this pointer was given up on the line above, so it is cleared before
    // anything else runs.
    publisher = nullptr;
    // A frame would run an answer already passed to the main thread, so a flag that is still false
    // shows the answer was dropped.
    Frame();
    EXPECT_FALSE(answered);
}

// Headless: the publisher's thread answers while the request waits, so the answer is queued
// for the main thread before the request returns, whatever the threads' timing, and no
// overlay wait (wall clock) holds it back.
class GatedPublisherTest : public SdkFixture {
protected:
    GatedPublisherTest() : SdkFixture(Simulated::Settings{.threaded = true, .gated = true}) {}
    VRNSDKManager& Sdk() { return VRNSDKManager::Instance(); }
};

TEST_F(GatedPublisherTest, EveryAnswerIsQueuedBeforeTheRequestReturns) {
    publisher->SetAdOverlay([](const Simulated::AdShow&) {}, 3600.0);
    bool ready = false;
    Sdk().InitSDK([&] { ready = true; });
    // No WaitUntilIdle is needed here: by the time InitSDK returns, the answer has left the
    // publisher and waits for the next frame.
    EXPECT_EQ(publisher->PendingAnswers(), 0u);
    EXPECT_FALSE(ready) << "answers reach the game at its next frame step";
    Frame();
    EXPECT_TRUE(ready);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> proxyThreads;
    int sink = Debug::AddSink([&](const LogEntry& e) {
        if (e.message.starts_with("onReward"))
            proxyThreads.push_back(std::this_thread::get_id());
    });
    std::vector<bool> results;
    // Repeated so that a result depending on thread timing has many chances to show; each round
    // must add exactly one result.
    for (int i = 0; i < 20; ++i) {
        Sdk().ShowRewardAd(
            VRNRVPositionName::RV_FailHunter, [&](bool earned) { results.push_back(earned); },
            [] { ADD_FAILURE() << "the advertisement was available"; }, true);
        EXPECT_EQ(publisher->PendingAnswers(), 0u) << i;
        Frame();
        EXPECT_EQ(results.size(), static_cast<size_t>(i + 1)) << "one frame, every time";
    }
    // Removed before the ASSERT below, which leaves the test at once on failure and would
    // otherwise keep a sink that refers to a destroyed local vector.
    Debug::RemoveSink(sink);
    ASSERT_EQ(proxyThreads.size(), 20u);
    for (std::thread::id id : proxyThreads)
        EXPECT_NE(id, mainThread);  // still from the publisher's own thread
}

}  // namespace
}  // namespace hh::test
