/*
 * Drives the game's SDK manager against the stepped simulated publisher and compares what reaches
 * the native side, the event log and the callbacks. An operation is called, its native call is
 * checked at once, and Deliver then releases the answer and runs the frame that hands it over.
 * Most tests call StartSdk first, because the manager asks for the SDK on its first frame and is
 * ready only after the answer. The publisher's call list grows through a test, so checks on single
 * operations start from its size before the call.
 */
#include "sdk/VarnoSDKManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sdk/SdkFixture.h"
#include "sdk/facade/VRNSDKManager.h"

namespace hh::test {
namespace {

using Varno::StageResult;

class VarnoSDKManagerTest : public SdkFixture {
protected:
    // The base constructor has already installed the publisher and created the Loom, so the
    // manager is added to a scene that can serve its first request.
    VarnoSDKManagerTest() : manager(scene.CreateObject("SDK").AddComponent<VarnoSDKManager>()) {}
    // The screen size is global state, and the native ad test changes it; putting it back here
    // keeps later tests independent of the run order.
    ~VarnoSDKManagerTest() override { Screen::SetSize(540, 960); }

    // Starts the manager (its Start asks for the SDK) and lets the SDK report that it is ready.
    void StartSdk() {
        // The order matters: before this first frame the publisher has been asked nothing, so
        // there would be no answer to release.
        Frame();
        Deliver();
    }

    VarnoSDKManager& manager;
};

TEST_F(VarnoSDKManagerTest, StartsTheSdkOnceAndCountsOneLogin) {
    Frame();
    // All callback setters come before init, so the publisher knows whom to answer by the time it
    // starts.
    EXPECT_EQ(CallsSince(0),
              (std::vector<std::string>{
                  "setEngineSDKVersion EngineSDK 3.0.4", "setBannerAdCallback",
                  "setInterstitalAdCallback", "setRewardAdCallback", "setVrnCallback", "init",
                  "getChannel", "getChannel", "setEnableLog true", "isDebugMode"}));
    EXPECT_TRUE(log.Contains("VarnoSDKManager IsDebugMode : False"));
    // Asking is not enough: the manager stays uninitialised until the publisher's answer has been
    // released and delivered.
    EXPECT_FALSE(manager.isSdkInitialized());

    Deliver();
    EXPECT_TRUE(manager.isSdkInitialized());
    EXPECT_EQ(VRNSDKManager::mLoginCount(), 1);

    // A second request is refused by the facade: no native call, no second login.
    size_t before = publisher->Calls().size();
    // The refused request drops its callback too, so a caller cannot rely on it to learn that the
    // SDK is already running.
    bool secondCallbackRan = false;
    VRNSDKManager::Instance().InitSDK([&] { secondCallbackRan = true; });
    Deliver();
    EXPECT_EQ(CallsSince(before), std::vector<std::string>{});
    EXPECT_FALSE(secondCallbackRan);
    EXPECT_EQ(VRNSDKManager::mLoginCount(), 1);
}

TEST_F(VarnoSDKManagerTest, InitialisationWritesTheBridgeStepsInOrder) {
    Frame();
    std::vector<std::string> steps;
    // Other log lines are skipped. Comparing the whole filtered list checks both the order and
    // that no step is written twice.
    for (const std::string& line : LogLines()) {
        if (line.starts_with("init -----"))
            steps.push_back(line);
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"init ----- 00", "init ----- 01", "init ----- 01 ------- a",
                                        "init ----- 01 ------- b", "init ----- 01 ------- c",
                                        "init ----- 01 ------- d", "init ----- 02"}));
    EXPECT_TRUE(log.Contains("android back getchannel : default"));
}

TEST_F(VarnoSDKManagerTest, EveryRewardedOperationUsesItsPlacement) {
    using Op =
        void (VarnoSDKManager::*)(VarnoSDKManager::RewardResult, VarnoSDKManager::ShowFailed);
    struct Case {
        Op op;
        const char* placement;
    };
    // Pairs each operation with the placement it must send. A new rewarded operation needs a row
    // here to be covered.
    const Case cases[] = {
        {&VarnoSDKManager::OnShowShopSkinRVAd, "RV_ShopSkin"},
        {&VarnoSDKManager::OnShowShopSceneRVAd, "RV_ShopScene"},
        {&VarnoSDKManager::OnShowSuccessMoreRVAd, "RV_SuccessMore"},
        {&VarnoSDKManager::OnShowSuccessStarRVAd, "RV_SuccessStar"},
        {&VarnoSDKManager::OnShowLevelHunterRVAd, "RV_LevelHunter"},
        {&VarnoSDKManager::OnShowFailHunterRVAd, "RV_FailHunter"},
        {&VarnoSDKManager::OnShowRaceReviveRVAd, "RV_Revive"},
    };
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        size_t before = publisher->Calls().size();
        std::vector<bool> results;
        int failures = 0;
        // The callbacks capture locals of this iteration by reference, so the answer has to be
        // delivered before the iteration ends.
        std::invoke(
            c.op, manager, [&](bool rewarded) { results.push_back(rewarded); },
            [&] { ++failures; });
        // The native call is made inside the operation itself, without waiting for a frame.
        EXPECT_EQ(CallsSince(before),
                  (std::vector<std::string>{"setShowSDKRewardTips true",
                                            std::string("showRewardAd ") + c.placement + " -1"}));
        EXPECT_TRUE(results.empty()) << "answers arrive later, on a frame";
        Deliver();
        // Comparing with a list of one element checks that the reward was granted and that the
        // callback ran exactly once.
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(Events().back(), std::string("ad rewarded ") + c.placement + " earned");
    }
}

TEST_F(VarnoSDKManagerTest, EveryInterstitialOperationUsesItsPlacementAndAlwaysContinues) {
    using Op = void (VarnoSDKManager::*)(VarnoSDKManager::Continue);
    struct Case {
        Op op;
        const char* placement;
    };
    const Case cases[] = {{&VarnoSDKManager::OnShowSuccessIVAd, "IV_Success"},
                          {&VarnoSDKManager::OnShowFailIVAd, "IV_Fail"}};
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        size_t before = publisher->Calls().size();
        int continued = 0;
        // The game goes on from this callback, so it must run once: zero calls would leave the
        // player waiting, and two would continue twice.
        std::invoke(c.op, manager, [&] { ++continued; });
        EXPECT_EQ(CallsSince(before), std::vector<std::string>{std::string("showInterstitialAd ") +
                                                               c.placement + " 0"});
        Deliver();
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Events().back(), std::string("ad interstitial ") + c.placement + " closed");
    }
}

TEST_F(VarnoSDKManagerTest, UnavailableRewardedAdEndsInTheShowFailedCallbackOnly) {
    // The outcome is chosen before the request, and from then on the publisher answers that it has
    // no ad to show.
    publisher->SetRewardedOutcome(Varno::SimulatedAdOutcome::Unavailable);
    StartSdk();
    int results = 0, failures = 0;
    manager.OnShowFailHunterRVAd([&](bool) { ++results; }, [&] { ++failures; });
    Deliver();
    // The two callbacks exclude each other: an ad that was not shown must not also report a
    // result, not even a false one.
    EXPECT_EQ(results, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Events().back(), "ad rewarded RV_FailHunter unavailable");
}

// Back in the foreground, the advertisement's own screen has closed: a request still waiting
// gets one second more for its answer, then counts as not shown.
TEST_F(VarnoSDKManagerTest, ReturnToTheForegroundEndsAWaitingRequestSoon) {
    StartSdk();
    struct Case {
        bool answers;  // the reward arrives within the second
        std::vector<std::string> outcomes;
    };
    // Both cases run in one scene, one after the other, so the first request must be finished
    // before the second is made.
    for (const Case& c : {Case{true, {"earned"}}, Case{false, {"not shown"}}}) {
        std::vector<std::string> outcomes;
        // With this fault the publisher gives no answer of its own, so Deliver only moves time on
        // and a reward comes solely from SendReward below.
        publisher->SetFault(Varno::SimulatedFault::Never);
        manager.OnShowRaceReviveRVAd(
            [&](bool earned) { outcomes.push_back(earned ? "earned" : "closed early"); },
            [&] { outcomes.push_back("not shown"); });
        publisher->SendFocus(false);
        for (int frame = 0; frame < 600; ++frame)
            Deliver();  // 10 s away: far from the 30 s timeout
        publisher->SendFocus(true);
        Deliver();
        // The reward is sent one frame after the return, well within the extra second. In the
        // other case the expected message is announced beforehand, because TearDown checks the
        // log.
        if (c.answers)
            publisher->SendReward(true);
        else
            log.Expect("RV_Revive had not answered when the game came back to the foreground");
        // With the frame above this makes 51 frames, or 0.85 s since the return: an unanswered
        // request must still be open.
        for (int frame = 0; frame < 50; ++frame)
            Deliver();
        EXPECT_EQ(outcomes, c.answers ? c.outcomes : std::vector<std::string>{}) << c.answers;
        // Now 71 frames, or 1.18 s, have passed, so the extra second is over. Comparing the whole
        // list also shows that an answered request gets no second outcome.
        for (int frame = 0; frame < 20; ++frame)
            Deliver();
        EXPECT_EQ(outcomes, c.outcomes) << c.answers;
    }
}

TEST_F(VarnoSDKManagerTest, NativeAdsAreLaidOverTheirPanelFrames) {
    struct Case {
        void (VarnoSDKManager::*op)();
        Ref<Image> VarnoSDKManager::*field;
        float left;
    };
    // Each panel has its own left edge, so an operation that used another panel's image would show
    // up as a wrong x value.
    const Case cases[] = {
        {&VarnoSDKManager::OnShowLoseNativeAd, &VarnoSDKManager::m_LoseNativeAdImg, 10},
        {&VarnoSDKManager::OnShowHideSuccessNativeAd, &VarnoSDKManager::m_HideSuccessNativeAdImg,
         20},
        {&VarnoSDKManager::OnShowSeekSuccessNativeAd, &VarnoSDKManager::m_SeekSuccessNativeAdImg,
         30},
        {&VarnoSDKManager::OnShowRaceSuccessNativeAd, &VarnoSDKManager::m_RaceSuccessNativeAdImg,
         40},
        {&VarnoSDKManager::OnShowRaceLoseNativeAd, &VarnoSDKManager::m_RaceLoseNativeAdImg, 50},
    };
    // A canvas at the reference resolution: one reference unit per pixel. Each frame image is
    // 100 x 60 pixels with its bottom-left corner at (left, 200).
    Screen::SetSize(1080, 1920);
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    for (const Case& c : cases) {
        GameObject& image = scene.CreateObject("NativeAdImg", &canvasObject.transform());
        auto& rect = image.AddComponent<RectTransform>();
        // With anchors and pivot in the bottom-left corner, the anchored position is simply the
        // distance of the image's corner from the canvas corner.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({100, 60});
        rect.SetAnchoredPosition({c.left, 200});
        // Invoking a pointer to a data member yields a reference to that member of the manager,
        // which is assigned here as scene data would fill it.
        std::invoke(c.field, manager) = &image.AddComponent<Image>();
    }
    // The layout runs once all images are in place, so their rectangles are worked out before an
    // operation needs them.
    canvas.Layout();
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        std::invoke(c.op, manager);
        // This has to stop the test on failure, since back() on an empty list is undefined.
        ASSERT_FALSE(publisher->NativeFrames().empty());
        const auto& shown = publisher->NativeFrames().back();
        EXPECT_EQ(shown.placement, "");
        // The top edge at 260 is 1660 pixels below the top of the screen.
        EXPECT_EQ(shown.rect, (Varno::NativeAdScreenRect{c.left, 1660, 100, 60}));
        EXPECT_TRUE(publisher->IsNativeShowing());
        // Each ad is hidden before the next is shown, so the showing flag in the next round
        // belongs to that round's operation.
        manager.RemoveNativeAd();
        EXPECT_FALSE(publisher->IsNativeShowing());
    }
    EXPECT_EQ(Events().back(), "ad native hide");
    // Every round writes a show line and then a hide line, so the last two events belong to the
    // last panel.
    EXPECT_EQ(Events()[Events().size() - 2], "ad native show");
}

TEST_F(VarnoSDKManagerTest, NativeAdWithoutItsFrameIsRefused) {
    StartSdk();
    // No image was assigned to the field, so the operation throws before anything reaches the
    // publisher.
    EXPECT_THROW(manager.OnShowRaceLoseNativeAd(), MissingReference);
    EXPECT_TRUE(publisher->NativeFrames().empty());
}

TEST_F(VarnoSDKManagerTest, AnalyticsReachThePublisherWithTheirEventNames) {
    StartSdk();
    // Recording starts anew after start-up, so that the whole list can be compared with the calls
    // made below.
    EventLog::StartRecording();
    manager.OnLevelStart(1);
    manager.OnScenePlayTimeLogEvent(2);
    manager.OnLevelEnd(1, StageResult::StageSucc);
    manager.OnButtonShowLogEvent("RV_LevelHunter");
    manager.OnButtonShowLogEvent("RV_ShopScene");
    manager.OnButtonShowLogEvent("RV_ShopScene");
    manager.OnSceneUnlockLogEvent(3);
    manager.OnLevelEnd(2, StageResult::StageFail);
    // Map numbers are sent as names, here 2 as Office and 3 as Stage. The repeated RV_ShopScene is
    // sent twice, as repeated button events are not merged.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "analytics levelStart 1",
                            "analytics event Scene_Playtime Type=Office",
                            "analytics levelEnd 1 StageSucc",
                            "analytics event RV_ButtonShow AD=RV_LevelHunter",
                            "analytics event RV_ButtonShow AD=RV_ShopScene",
                            "analytics event RV_ButtonShow AD=RV_ShopScene",
                            "analytics event Scene_Unlock Type=Stage",
                            "analytics levelEnd 2 StageFail",
                        }));
    // Two levels ended, but only the one with StageSucc counts as passed.
    EXPECT_EQ(VRNSDKManager::mPassCount(), 1);
}

TEST_F(VarnoSDKManagerTest, EveryMapHasAnAnalyticsName) {
    StartSdk();
    EventLog::StartRecording();
    for (int map = 0; map < 4; ++map)
        manager.OnScenePlayTimeLogEvent(map);
    EXPECT_EQ(Events(), (std::vector<std::string>{"analytics event Scene_Playtime Type=Home",
                                                  "analytics event Scene_Playtime Type=School",
                                                  "analytics event Scene_Playtime Type=Office",
                                                  "analytics event Scene_Playtime Type=Stage"}));
    // The names cover the indices 0 to 3. The first index past them throws instead of sending an
    // event with no valid name, so a new map needs a name as well.
    EXPECT_THROW(manager.OnSceneUnlockLogEvent(4), std::out_of_range);
}

TEST_F(VarnoSDKManagerTest, PolicyButtonOpensThePolicyPopUp) {
    StartSdk();
    // The method is called by its name as a string, so renaming it in only one place makes Invoke
    // fail here.
    EXPECT_TRUE(ComponentRegistry::Instance().Invoke(manager, "OpenPolicyPop"));
    EXPECT_EQ(publisher->Calls().back(), "openPrivacyDialog");
    // The static accessor must return the component in this scene, not a second manager.
    EXPECT_EQ(&VarnoSDKManager::Instance(), &manager);
}

TEST_F(VarnoSDKManagerTest, SdkComponentsCanBeNamedInSceneData) {
    // The strings must match the registered names exactly; an unregistered type would give null
    // here.
    for (const char* type : {"VarnoSDKManager", "VRNSDKManager", "Loom"}) {
        EXPECT_NE(ComponentRegistry::Instance().Create(type), nullptr) << type;
    }
}

}  // namespace
}  // namespace hh::test
