/*
 * Checks the VRNSDKManager facade from the game's side against a publisher that records its native
 * calls. A facade call is judged by what it returns, the log lines it writes, the call the
 * publisher receives and, for requests, the callback that runs after delivery. Pass counts, login
 * counts and the pop-up mark live in saved preferences, and callbacks sit in static slots of
 * VRNSDKCallback, so several tests depend on the order in which these are set and cleared.
 */
#include "sdk/facade/VRNSDKManager.h"

#include <gtest/gtest.h>

#include "sdk/SdkFixture.h"
#include "sdk/facade/VRNSDKNative.h"
#include "sdk/native/VRNAndroidCNHide.h"

namespace hh::test {
namespace {

using Varno::AppChannel;
using Varno::IVADType;
using Varno::StageResult;
using Varno::StaticOtherConfig;
using Varno::VRNSDKCallback;

class VRNSDKManagerTest : public SdkFixture {
protected:
    VRNSDKManager& Sdk() { return VRNSDKManager::Instance(); }
};

TEST_F(VRNSDKManagerTest, InstanceIsOneKeptObjectNamedAfterTheFacade) {
    VRNSDKManager& sdk = Sdk();
    EXPECT_EQ(&Sdk(), &sdk);
    EXPECT_EQ(sdk.gameObject().name(), "VRNSDKManager");
    // Being kept across scene loads is what lets the same object serve the game after a level
    // change.
    EXPECT_TRUE(scene.IsKeptAcrossLoads(sdk.gameObject()));
}

TEST_F(VRNSDKManagerTest, LevelEndCountsPassesOnlyForSuccess) {
    EXPECT_TRUE(Sdk().LevelEnd(7, StageResult::StageSucc));
    EXPECT_TRUE(log.Contains("[VRNSDKNative] LevelEnd _level : 7 , _win : StageSucc"));
    EXPECT_EQ(VRNSDKManager::mPassCount(), 1);
    // The count is written to the preferences at once, under its own name.
    EXPECT_EQ(PlayerPrefs::GetInt("mPassCount"), 1);

    for (StageResult other :
         {StageResult::StageFail, StageResult::StageRetry, StageResult::StageBack}) {
        // Every result is accepted with true; failing, retrying or going back just leaves the pass
        // count alone.
        EXPECT_TRUE(Sdk().LevelEnd(7, other));
    }
    EXPECT_TRUE(log.Contains("[VRNSDKNative] LevelEnd _level : 7 , _win : StageFail"));
    EXPECT_EQ(VRNSDKManager::mPassCount(), 1);
    // The log names the result, but the native call carries its number: StageBack goes out as 3,
    // and StageFail as 1 in the next test.
    EXPECT_EQ(publisher->Calls().back(), "levelEnd 7 3");
}

TEST_F(VRNSDKManagerTest, LevelLinesOfTheSdkImplementation) {
    // Calls the implementation directly, without the facade. Its line says "_stageResult" where
    // the facade's says "_win", which tells the two apart in the log.
    Varno::VRNSDKNative native;
    native.LevelStart(4);
    native.LevelEnd(4, StageResult::StageFail);
    EXPECT_TRUE(log.Contains("[VRNSDKNative] LevelStart _level : 4"));
    EXPECT_TRUE(log.Contains("[VRNSDKNative] LevelEnd _level : 4 , _stageResult : StageFail"));
    EXPECT_EQ(CallsSince(0), (std::vector<std::string>{"levelStart 4", "levelEnd 4 1"}));
}

struct ReviewCase {
    int logins;
    int firstLevel, otherLevel;
    int level;
    bool asks;
    // Null when no particular log line is looked for.
    const char* line;
};

TEST_F(VRNSDKManagerTest, ReviewPopUpRule) {
    // The login count chooses which level applies: the first launch compares with firstLevel, and
    // the second and later ones with otherLevel. With 2 logins and firstLevel 3, level 3 therefore
    // does not ask, while 2 or 9 logins with otherLevel 5 ask at level 5. A level of -1 matches
    // none of the levels tried here.
    const ReviewCase cases[] = {
        {1, 3, -1, 3, true, "pop first review"},
        {1, 3, -1, 4, false, nullptr},
        {1, -1, 3, 3, false, nullptr},  // the later-launch level does not count on the first
        {2, 3, -1, 3, false, nullptr},
        {2, -1, 5, 5, true, "pop other review"},
        {9, -1, 5, 5, true, "pop other review"},
        {0, 3, 3, 3, false, nullptr},    // no login counted yet
        {1, -1, -1, 1, false, nullptr},  // the shipped levels never ask
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "logins " << c.logins << ", level " << c.level);
        // The pop-up leaves a mark in the preferences that would silence the following cases. The
        // login count is saved there too, so it has to be set after the wipe.
        PlayerPrefs::DeleteAll();
        log.Clear();
        VRNSDKManager::SetLoginCount(c.logins);
        StaticOtherConfig::FirstLoginPopLevel = c.firstLevel;
        StaticOtherConfig::OtherLoginPopLevel = c.otherLevel;
        size_t before = publisher->Calls().size();
        EXPECT_EQ(Sdk().CheckReviewPop(c.level), c.asks);
        EXPECT_EQ(VRNSDKManager::mHasPoppedReview(), c.asks);
        // Counting from the size taken before the check limits the comparison to this case's own
        // calls.
        EXPECT_EQ(CallsSince(before),
                  c.asks ? std::vector<std::string>{"review"} : std::vector<std::string>{});
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
}

TEST_F(VRNSDKManagerTest, ReviewIsAskedForOncePerInstallation) {
    StaticOtherConfig::FirstLoginPopLevel = 3;
    Sdk().InitSDK({});
    // InitSDK itself counts the launch, so the first one makes the count 1 and qualifies for
    // FirstLoginPopLevel.
    ASSERT_EQ(VRNSDKManager::mLoginCount(), 1);
    EXPECT_TRUE(Sdk().CheckReviewPop(3));
    EXPECT_FALSE(Sdk().CheckReviewPop(3));

    // A new launch: a fresh facade over the same saved prefs.
    scene.Destroy(Sdk().gameObject());
    Frame();
    // Level 3 now qualifies for the second launch as well, so the mark saved by the first launch
    // is the only thing that stops another request.
    StaticOtherConfig::OtherLoginPopLevel = 3;
    Sdk().InitSDK({});
    EXPECT_EQ(VRNSDKManager::mLoginCount(), 2);
    EXPECT_FALSE(Sdk().CheckReviewPop(3));
    EXPECT_EQ(std::count(publisher->Calls().begin(), publisher->Calls().end(), "review"), 1);
}

TEST_F(VRNSDKManagerTest, ChannelTextBecomesAChannel) {
    // The text may be a number or an exact enumerator name: "3" and "GooglePlay" agree,
    // "googleplay" fails on its case, and "99" is a number without a channel. "default" is a word
    // of its own that maps to AndroidRoot, as does "10000".
    const std::pair<const char*, AppChannel> cases[] = {
        {"default", AppChannel::AndroidRoot},
        {"3", AppChannel::GooglePlay},
        {"googleplay", AppChannel::None},
        {"GooglePlay", AppChannel::GooglePlay},
        {"GW002", AppChannel::GW002},
        {"10000", AppChannel::AndroidRoot},
        {"99", AppChannel::None},
        {"", AppChannel::None},
        {"AndroidRoot", AppChannel::AndroidRoot},
    };
    for (const auto& [text, channel] : cases) {
        SCOPED_TRACE(text);
        publisher->SetChannel(text);
        log.Clear();
        EXPECT_EQ(Sdk().GetChannel(), channel);
        // The raw text is logged even when it maps to no channel, so an unknown value can still be
        // found in the log.
        EXPECT_TRUE(log.Contains(std::string("android back getchannel : ") + text));
    }
}

TEST_F(VRNSDKManagerTest, OnlineParametersAreAskedWithTheirDefaults) {
    // Before initialisation there are no defaults yet.
    EXPECT_EQ(Sdk().GetConfigInt(VRNParamKey::RemoveAdsShowCount), 0);
    EXPECT_EQ(publisher->Calls().back(), "getConfigInt RemoveAdsShowCount 0");

    Sdk().InitSDK({});
    // Taken after InitSDK, so the calls made by initialisation stay out of the comparison below.
    size_t before = publisher->Calls().size();
    log.Clear();
    EXPECT_EQ(Sdk().GetConfigInt(VRNParamKey::RemoveAdsShowCount), 4);
    EXPECT_EQ(Sdk().GetConfigStr(VRNParamKey::LevelList), "1,78,72,70,64,65,4,66");
    EXPECT_FALSE(Sdk().GetConfigBool(VRNParamKey::HasBlock));
    // The default of LevelList is a list such as "1,78,72"; asked for as an integer it becomes 0
    // and not the leading 1. An unknown key gives an empty text rather than an error.
    EXPECT_EQ(Sdk().GetConfigInt(VRNParamKey::LevelList), 0);
    EXPECT_EQ(Sdk().GetConfigStr("NoSuchKey"), "");
    // The default goes to the publisher as the last argument of the request. For NoSuchKey it is
    // empty, which is why that entry ends in a space.
    EXPECT_EQ(CallsSince(before), (std::vector<std::string>{
                                      "getConfigInt RemoveAdsShowCount 4",
                                      "getConfigString LevelList 1,78,72,70,64,65,4,66",
                                      "getConfigBool HasBlock false",
                                      "getConfigInt LevelList 0",
                                      "getConfigString NoSuchKey ",
                                  }));
    EXPECT_TRUE(log.Contains("getConfigDefaultValue, _key : RemoveAdsShowCount , tDefault : 4"));
    EXPECT_TRUE(log.Contains("getConfigDefaultValue, _key : NoSuchKey , tDefault : "));
    EXPECT_TRUE(log.Contains("int _key : RemoveAdsShowCount , _default : 4"));
    EXPECT_TRUE(log.Contains("bool _key : HasBlock , _default : False"));
    EXPECT_TRUE(
        log.Contains("[VRNSDKNative] GetConfigBool , _key : HasBlock , tBoolValue : False"));

    // The publisher's own value wins over the default.
    publisher->SetOnlineParam("RemoveAdsShowCount", "7");
    // Online values are texts, and "1" is read as true for a boolean key.
    publisher->SetOnlineParam("HasBlock", "1");
    EXPECT_EQ(Sdk().GetConfigInt(VRNParamKey::RemoveAdsShowCount), 7);
    EXPECT_TRUE(Sdk().GetConfigBool(VRNParamKey::HasBlock));
    EXPECT_TRUE(
        log.Contains("[VRNSDKNative] GetConfigInt , _key : RemoveAdsShowCount , tempInt : 7"));
}

TEST_F(VRNSDKManagerTest, SecondRewardedRequestReplacesTheFirst) {
    Sdk().InitSDK({});
    Deliver();
    std::vector<std::string> calls;
    Sdk().ShowRewardAd(
        VRNRVPositionName::RV_ShopSkin, [&](bool) { calls.push_back("first"); },
        [&] { calls.push_back("first failed"); }, true);
    // There is one slot for each kind of callback, so this request overwrites both callbacks of
    // the first. The first answer to arrive then runs "second" and empties the reward slot, and
    // the other answer finds nobody waiting.
    Sdk().ShowRewardAd(
        VRNRVPositionName::RV_ShopScene, [&](bool) { calls.push_back("second"); },
        [&] { calls.push_back("second failed"); }, true);
    // The publisher answers both requests; the answer with no request left only says so.
    log.Expect("A rewarded advertisement answered \"earned\" with no request waiting");
    Deliver();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_FALSE(VRNSDKCallback::mRewardCallback.IsSet());
}

TEST_F(VRNSDKManagerTest, OneShotSlotsEmptyAfterTheirAnswer) {
    Sdk().InitSDK({});
    Deliver();
    // The slot is emptied by the delivered answer even though the callback passed in was empty.
    EXPECT_FALSE(VRNSDKCallback::mInitCallback.IsSet());

    Sdk().ShowInterstitialAd(
        VRNIVAdPositionName::IV_Spin, [] {}, IVADType::IV3);
    // The type is sent as a number: IV3 arrives as 2.
    EXPECT_EQ(publisher->Calls().back(), "showInterstitialAd IV_Spin 2");
    EXPECT_TRUE(VRNSDKCallback::mInterAdCallback.IsSet());
    Deliver();
    EXPECT_FALSE(VRNSDKCallback::mInterAdCallback.IsSet());

    // onReward clears only its own slot; the show-failed callback of the request stays.
    Sdk().ShowRewardAd(
        "RV_Revive", [](bool) {}, [] {}, false);
    // The toast choice is sent as a call of its own just before the request, so the publisher
    // knows it when the advertisement starts.
    EXPECT_EQ(
        CallsSince(publisher->Calls().size() - 2),
        (std::vector<std::string>{"setShowSDKRewardTips false", "showRewardAd RV_Revive -1"}));
    Deliver();
    EXPECT_FALSE(VRNSDKCallback::mRewardCallback.IsSet());
    EXPECT_TRUE(VRNSDKCallback::mRewardShowFailedCallback.IsSet());
}

TEST_F(VRNSDKManagerTest, ButtonShowBecomesTheSdkEvent) {
    Sdk().LogRewardAdBtnShow("RV_Revive");
    EXPECT_TRUE(log.Contains("[VRNSDKNative] LogRewardAdBtnShow _pos : RV_Revive"));
    // There is no native method of its own for this: the button becomes a general event with the
    // position as its one parameter.
    EXPECT_EQ(publisher->Calls().back(), "onEvent ad_button_show ad_position RV_Revive");
}

TEST_F(VRNSDKManagerTest, EventLinesOfEachOverload) {
    Sdk().LogEvent("a");
    Sdk().LogEvent("b", "k", "v");
    Sdk().LogEvent("c", "k1", "v1", "k2", "v2");
    // For a dictionary the log gives only the number of entries; the pairs themselves show up in
    // the publisher's event.
    Sdk().LogEvent("d", {{"x", "1"}, {"y", "2"}});
    for (const char* line :
         {"[VRNSDKNative] logEvent : a", "[VRNSDKNative] logEvent : b , _key : k , _value : v",
          "[VRNSDKNative] logEvent : c , _key01 : k1 , _value01 : v1 , _key2 : "
          "k2 , _value02 : v2",
          "[VRNSDKNative] logEvent : d , _eventDic.count : 2"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"analytics event a", "analytics event b k=v",
                                                  "analytics event c k1=v1 k2=v2",
                                                  "analytics event d x=1 y=2"}));
}

TEST_F(VRNSDKManagerTest, LogSwitchSilencesDebugLinesOnly) {
    // One call does two things: it clears the SDK's own debug flag and passes the choice on to the
    // publisher.
    Sdk().SetLogEnable(false);
    EXPECT_FALSE(StaticOtherConfig::IsDebugLog);
    EXPECT_EQ(publisher->Calls().back(), "setEnableLog false");
    Sdk().LogEvent("quiet");
    Sdk().GetConfigStr("k");
    EXPECT_FALSE(log.Contains("[VRNSDKNative] logEvent : quiet"));
    // The line about a default value is written without regard to the switch, so it still appears
    // here.
    EXPECT_TRUE(log.Contains("getConfigDefaultValue, _key : k , tDefault : "));
}

TEST_F(VRNSDKManagerTest, BrowserUrlsAreOpenedHereNotByThePublisher) {
    size_t before = publisher->Calls().size();
    Sdk().OpenUrlByBrowser("https://example.com/privacy");
    Sdk().OpenUrlByBrowser("file:///etc/passwd");
    // Only the https address gets as far as the opener. The file address is turned away with a
    // warning, and the publisher is not called for either of them.
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_EQ(CallsSince(before), std::vector<std::string>{});
    EXPECT_TRUE(log.Contains("[VRNSDKNative] OpenUrlByBrowser"));
    log.Expect("OpenBrowserUrl opens only http and https addresses");
}

TEST_F(VRNSDKManagerTest, PageAndDeviceCallsReachTheirNativeMethods) {
    Sdk().Review();
    Sdk().OpenMoreGame();
    Sdk().OpenPolicyPop();
    Sdk().Shake(1, 0.5f);
    Sdk().ShowBanner(Varno::VRNBannerAlign::BannerCenterTopAlign);
    Sdk().SetSegment(Varno::SegmentType::T1);
    Sdk().Share("hi");
    Sdk().Toast("msg");
    Sdk().RegistNotification("n1", "body", "2024-01-01", 3, "t", "s");
    // Compared from the very first call, so this also shows that nothing extra was sent and that
    // these methods work without InitSDK. Enumerations differ in form: the banner position goes
    // out as the number 1, the segment as its name T1.
    EXPECT_EQ(CallsSince(0), (std::vector<std::string>{
                                 "review", "moreGames", "openPrivacyDialog", "shake 30",
                                 "showBannerAd 1", "setSegment T1", "localShareTxt hi",
                                 "dialogTips msg", "registNotification n1 body 2024-01-01 3 t s"}));
    for (const char* line :
         {"[VRNSDKNative] Review", "[VRNSDKNative] OpenMoreGame", "[VRNSDKNative] OpenPolicyPop"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(VRNSDKManagerTest, GooglePlayOnlyObjectsHideOnOtherChannels) {
    const std::pair<const char*, bool> cases[] = {
        {"GooglePlay", true}, {"3", true}, {"default", false}, {"GW002", false}};
    for (const auto& [channel, shown] : cases) {
        SCOPED_TRACE(channel);
        // The channel has to be set before the component is added, because adding it already
        // decides whether the object stays active; no frame runs in between.
        publisher->SetChannel(channel);
        GameObject& object = scene.CreateObject("GooglePlayOnly");
        object.AddComponent<Varno::VRNAndroidCNHide>();
        EXPECT_EQ(object.activeSelf(), shown);
    }
}

}  // namespace
}  // namespace hh::test
