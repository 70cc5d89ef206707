// The bridge's calls as the publisher's Java SDK receives them.

#include <functional>
#include <string>
#include <vector>

#include "jvm/JvmFixture.h"
#include "platform/screen/Screen.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidInterADVRNAdCallback.h"
#include "sdk/native/AndroidVRNUserSourceCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"

namespace hh::test {
namespace {

using namespace Varno;
using Strings = std::vector<std::string>;

// Makes calls on the bridge and compares them with the text the Java double recorded, one line per
// call with the method name first. Calls() takes that record and leaves it empty, so a test reads
// it straight after the calls it wants to check. Answers travel the other way: the double sends
// them from its own side, and they reach the C++ callbacks during the frame that Settle() runs.
// The failure tests either make the double throw from a named method or build a second bridge over
// a Java class that lacks most methods. They then check the error text, the value returned and
// that no Java exception is left pending.
class VRNNativeInterfaceAndroidTest : public JvmFixture {};

// Pins the order inside Init: the version and the four callback proxies reach Java before "init"
// does, so the proxies are in place when the SDK starts to answer.
TEST_F(VRNNativeInterfaceAndroidTest, InitReportsTheVersionHandsOverTheProxiesThenInitialises) {
    int released = 0;
    // The lambda holds a reference to a local counter, so the answer has to be run before the test
    // body ends. The Settle() below sees to that. A counter rather than a flag also catches a
    // callback released twice.
    bridge->Init([&] { ++released; });
    // Read without a Settle() first: the six calls are made inside Init itself, on the calling
    // thread, and wait for no frame.
    EXPECT_EQ(Calls(), (Strings{"setEngineSDKVersion EngineSDK 3.0.4", "setBannerAdCallback",
                                "setInterstitalAdCallback", "setRewardAdCallback", "setVrnCallback",
                                "init"}));
    // The SDK's answer may log from its thread in between: look at the init lines only.
    Strings initLines;
    // Filtering by prefix keeps the relative order of the init lines while dropping whatever the
    // answer's thread wrote between them.
    for (const std::string& line : LogLines())
        if (line.starts_with("init -----"))
            initLines.push_back(line);
    EXPECT_EQ(initLines, (Strings{"init ----- 00", "init ----- 01", "init ----- 01 ------- a",
                                  "init ----- 01 ------- b", "init ----- 01 ------- c",
                                  "init ----- 01 ------- d", "init ----- 02"}));
    EXPECT_EQ(released, 0);  // the answer waits for the main thread's frame
    // Waiting for the double is not enough by itself. The answer is queued on Loom, and the
    // callback runs in the frame that follows the wait.
    Settle();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(log.Contains("onInitSuccess in AndroidProxyCallback"));
    EXPECT_TRUE(Errors().empty());
}

// A game waiting on Init must not hang when the SDK refuses to start, so failure releases the same
// callback, exactly once. The double has to be told to fail before Init is called, because its
// answer may be on the way as soon as Init returns.
TEST_F(VRNNativeInterfaceAndroidTest, AFailedInitReleasesTheCallbackToo) {
    CallDouble("setInitSucceeds", "(Z)V", false);
    int released = 0;
    bridge->Init([&] { ++released; });
    Settle();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(log.Contains("onInitFail"));
}

// One row of the table below. javaCall is the whole recorded line, the method name and then its
// arguments separated by spaces, and it is compared for equality. A row therefore fails if the
// bridge makes an extra Java call as well as when an argument differs.
struct CallCase {
    std::function<void(VRNNativeInterface&)> call;
    std::string javaCall;
};

// Every operation of the bridge, with the method and arguments the Java side receives.
TEST_F(VRNNativeInterfaceAndroidTest, EveryCallReachesJavaWithItsArguments) {
    // The cases start from an initialised bridge. Settle() lets the init answer finish, and the
    // bare Calls() throws away the six lines Init recorded, which would otherwise be counted
    // against the first case.
    bridge->Init(nullptr);
    Settle();
    Calls();
    // The expected native ad rectangle depends on this height. World y grows upwards while the
    // Java side receives the distance from the top, so the top edge at 1700 becomes 1920 - 1700 =
    // 220.
    Screen::SetSize(1080, 1920);
    NativeAdFrame frame;
    // Corners run bottom left, top left, top right, bottom right. Java receives left, top, width
    // and height: 100, 220, 500 - 100 = 400 and 1700 - 1500 = 200.
    frame.worldCorners = {glm::vec3(100, 1500, 0), glm::vec3(100, 1700, 0), glm::vec3(500, 1700, 0),
                          glm::vec3(500, 1500, 0)};
    using N = VRNNativeInterface;
    // Enumerators cross as numbers in some calls (IV3 arrives as 2, StageFail as 1) and as names
    // in others (T1), so reordering or renaming one can change what the publisher receives. Rows
    // for calls that return a value check it inside the lambda. The GetConfig rows expect their
    // own default back, since no online parameter has been set in this test.
    const std::vector<CallCase> cases = {
        {[](N& b) { EXPECT_EQ(b.GetChannel(), "default"); }, "getChannel"},
        {[](N& b) { b.SetEngineSDKVersion("3.0.4"); }, "setEngineSDKVersion EngineSDK 3.0.4"},
        {[](N& b) { b.RemoveNativeAd(); }, "hideNative"},
        {[](N& b) { EXPECT_TRUE(b.IsReadyNativeAd()); }, "isNativeReady"},
        {[&](N& b) { b.ShowNativeAd(frame, nullptr, "Native_Stage_Success"); },
         "showNative Native_Stage_Success 100.0 220.0 400.0 200.0"},
        {[](N& b) { b.showBannerAd(VRNBannerAlign::BannerCenterTopAlign); }, "showBannerAd 1"},
        {[](N& b) { b.showBannerAd(VRNBannerAlign::BannerCenterBottomAlign); }, "showBannerAd 2"},
        {[](N& b) { b.hideBannerAd(); }, "hideBannerAd"},
        {[](N& b) { b.showInterstitialAd(); }, "showInterstitialAd"},
        {[](N& b) { b.showInterstitialAd("IV_Fail", IVADType::IV3); },
         "showInterstitialAd IV_Fail 2"},
        {[](N& b) { b.showRewardAd("RV_Revive", -1); }, "showRewardAd RV_Revive -1"},
        {[](N& b) { b.SetShowSDKToast(true); }, "setShowSDKRewardTips true"},
        {[](N& b) {
             // The pairs are given with skin first but expected with from first, because the
             // double prints maps sorted by key. The "String:" before each value shows the Java
             // class it arrived as.
             b.showRewardAd("RV_ShopSkin", -1, {{"skin", "2"}, {"from", "shop"}});
         },
         "showRewardAd RV_ShopSkin -1 {from=String:shop, skin=String:2}"},
        {[](N& b) { b.showVideoAd("RV_GetTips", 3); }, "showVideoAd RV_GetTips 3"},
        {[](N& b) { EXPECT_TRUE(b.isBannerAdReady()); }, "isBannerAdReady"},
        {[](N& b) { EXPECT_TRUE(b.isInterstitialAdReady()); }, "isInterstitialAdReady"},
        {[](N& b) { EXPECT_TRUE(b.isRewardAdReady()); }, "isRewardAdReady"},
        {[](N& b) { EXPECT_TRUE(b.isVideoAdReady()); }, "isVideoAdReady"},
        {[](N& b) { b.setVideoAdCallback(std::make_shared<AndroidInterADVRNAdCallback>()); },
         "setVideoAdCallback"},
        {[](N& b) { b.loadInterstitialAD(); }, "loadInterstitialAD"},
        {[](N& b) { b.loadRewardAD(); }, "loadRewardAD"},
        {[](N& b) { b.loadVideoAD(); }, "loadVideoAD"},
        {[](N& b) { b.onEvent("Game_Start"); }, "onEvent Game_Start"},
        {[](N& b) { b.onEvent("Scene_Unlock", "Type", "Office"); },
         "onEvent Scene_Unlock Type Office"},
        {[](N& b) { b.onEvent("E", "k1", "v1", "k2", "v2"); }, "onEvent E k1 v1 k2 v2"},
        {[](N& b) {
             // The map overload uses the same Java method name as the plain onEvent rows; the
             // braces in the recorded line show that a map object arrived rather than separate
             // strings.
             b.onEvent("E", {{"k", "v"}});
         },
         "onEvent E {k=String:v}"},
        {[](N& b) { b.LevelStart("7"); }, "levelStart 7"},
        {[](N& b) { b.LevelEnd("7", StageResult::StageFail); }, "levelEnd 7 1"},
        {[](N& b) { b.LogTrackingEvent(TrackingEventType::FirstOperateGame); },
         "LogTrackingEvent 2"},
        {[](N& b) { EXPECT_EQ(b.GetConfigInt("RemoveAdsShowCount", 4), 4); },
         "getConfigInt RemoveAdsShowCount 4"},
        {[](N& b) { EXPECT_EQ(b.GetConfigString("LevelList", "1,78"), "1,78"); },
         "getConfigString LevelList 1,78"},
        {[](N& b) { EXPECT_FALSE(b.GetConfigBool("HasBlock", false)); },
         "getConfigBool HasBlock false"},
        {[](N& b) { b.Review(); }, "review"},
        {[](N& b) { b.OpenPrivacyURL(); }, "openPrivacy"},
        {[](N& b) { b.OpenUserTermURL(); }, "openAgreement"},
        {[](N& b) { b.OpenPolicyPop(); }, "openPrivacyDialog"},
        {[](N& b) { b.OpenMoreGame(); }, "moreGames"},
        {[](N& b) { EXPECT_FALSE(b.IsDebugMode()); }, "isDebugMode"},
        {[](N& b) { b.SetSegment(SegmentType::T1); }, "setSegment T1"},
        {[](N& b) { b.shake(1, 0.5f); }, "shake 30"},
        {[](N& b) { b.cancelShake(); }, "cancelShake"},
        {[](N& b) { b.dialogTips("Title", "Content"); }, "dialogTips Title"},
        {[](N& b) { b.openUrlBrowser("https://example.org/a"); },
         "openUrlBrowser https://example.org/a"},
        {[](N& b) { b.openWebUrl("https://example.org/b"); }, "openWebUrl https://example.org/b"},
        {[](N& b) { b.toast("No ad"); }, "dialogTips No ad"},
        {[](N& b) { b.pushMsg(); }, "pushMsg"},
        {[](N& b) { b.SetLogEnable(false); }, "setEnableLog false"},
        {[](N& b) { b.ShareTxt("Come and hide"); }, "localShareTxt Come and hide"},
        {[](N& b) { EXPECT_TRUE(b.showPictureCross()); }, "showPictureCross"},
        {[](N& b) { b.removePictureCross(); }, "removePictureCross"},
        {[](N& b) { EXPECT_TRUE(b.showMoreGameIcon()); }, "showMoreGameIcon"},
        {[](N& b) { b.removeMoreGameIcon(); }, "removeMoreGameIcon"},
        {[](N& b) { b.RegistNotification("n1", "Body", "2026-01-01", 3, "Title", "Sub"); },
         "registNotification n1 Body 2026-01-01 3 Title Sub"},
        {[](N& b) { b.RemoveAllNotifications(); }, "removeAllNotifications"},
        {[](N& b) { b.RemoveNotification("n1"); }, "removeNotification n1"},
        {[](N& b) { b.SetUserSourceCallback(std::make_shared<AndroidVRNUserSourceCalllback>()); },
         "getUserSource"},
        {[](N& b) {
             // Both user source callback types end in the same recorded line, so this row shows
             // that the second type is accepted and reaches Java, not which proxy was handed over.
             b.SetUserSourceCallback(
                 std::make_shared<AndroidVRNUserSourceCalllbackWithCampaignName>());
         },
         "getUserSource"},
        {[](N& b) {
             // The list crosses JNI as one string: the enumerator names in the order given, joined
             // with "@".
             b.SetFunctionSwitchCalllback({FunctionType::Function_IA, FunctionType::Function_name},
                                          std::make_shared<AndroidFunctionSwitchCalllback>());
         },
         "setGameSwitchListener Function_IA@Function_name"},
        {[](N& b) { b.LogNoviceGuideFinish(); }, "logNoviceGuideFinish"},
    };
    // The cases share one bridge and run in table order. Calls() empties the record each time
    // round, so a row is compared with its own call and not with what earlier rows left behind.
    for (const CallCase& c : cases) {
        c.call(*bridge);
        EXPECT_EQ(Calls(), Strings{c.javaCall});
    }
    bridge->RegistAPNS();  // iOS only: nothing reaches Java
    EXPECT_TRUE(Calls().empty());
    // The log has not been cleared since the fixture was built, so this covers Init and the whole
    // table. front() is evaluated only when the check fails, which means the list is not empty
    // then.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(VRNNativeInterfaceAndroidTest, OnlineParametersAnswerWithThePublishersValueAndLogTheQuery) {
    // The publisher's values are text, and the bridge's typed getters must return them converted:
    // "9" comes back as the int 9 and "1" as true. Both differ from the defaults passed below (4
    // and false), so a getter that merely returned its default would fail.
    CallDouble("setOnlineParam", "(Ljava/lang/String;Ljava/lang/String;)V",
               std::string("RemoveAdsShowCount"), std::string("9"));
    CallDouble("setOnlineParam", "(Ljava/lang/String;Ljava/lang/String;)V", std::string("HasBlock"),
               std::string("1"));
    EXPECT_EQ(bridge->GetConfigInt("RemoveAdsShowCount", 4), 9);
    EXPECT_TRUE(bridge->GetConfigBool("HasBlock", false));
    EXPECT_TRUE(log.Contains("int _key : RemoveAdsShowCount , _default : 4"));
    EXPECT_TRUE(log.Contains("bool _key : HasBlock , _default : False"));
    // No value was set for this key and the result is not looked at; the call is made for the
    // query line it writes.
    bridge->GetConfigString("LevelList", "1,78");
    EXPECT_TRUE(log.Contains("string _key : LevelList , _default : 1,78"));
}

// javaMethod does two jobs in the exception test: it names the method the double must throw from,
// and it is the text searched for in the error line. The lambda checks the returned value itself,
// since return types differ from row to row.
struct NeutralCase {
    const char* javaMethod;
    std::function<void(VRNNativeInterface&)> callAndCheck;
};

// An SDK that throws: one error line per call, the exception cleared, a neutral answer, and
// the next call works again.
TEST_F(VRNNativeInterfaceAndroidTest, AJavaExceptionIsLoggedAndAnsweredNeutrally) {
    using N = VRNNativeInterface;
    // The defaults are chosen to differ from the neutral answers: 4 against 0, "1,78" against an
    // empty string, true against false. A bridge that fell back to the caller's default after an
    // exception would fail here.
    const std::vector<NeutralCase> cases = {
        {"getConfigInt", [](N& b) { EXPECT_EQ(b.GetConfigInt("RemoveAdsShowCount", 4), 0); }},
        {"getConfigString", [](N& b) { EXPECT_EQ(b.GetConfigString("LevelList", "1,78"), ""); }},
        {"getConfigBool", [](N& b) { EXPECT_FALSE(b.GetConfigBool("HasBlock", true)); }},
        {"getChannel", [](N& b) { EXPECT_EQ(b.GetChannel(), ""); }},
        {"isRewardAdReady", [](N& b) { EXPECT_FALSE(b.isRewardAdReady()); }},
        {"onEvent",
         [](N& b) {
             b.onEvent("E", {{"k", "v"}});
         }},
    };
    for (const NeutralCase& c : cases) {
        CallDouble("throwOn", "(Ljava/lang/String;)V", std::string(c.javaMethod));
        // Cleared after the double is armed and before the call, so that the count of one below
        // belongs to this case alone.
        log.Clear();
        c.callAndCheck(*bridge);
        // A fatal check, because the next lines index the first error and would read past the end
        // of an empty list.
        ASSERT_EQ(Errors().size(), 1u) << c.javaMethod;
        EXPECT_NE(Errors()[0].find(c.javaMethod), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find("IllegalStateException"), std::string::npos) << Errors()[0];
        // JNI forbids most calls while an exception is pending, and the next round starts with
        // another call into Java, so the bridge has to clear it before returning.
        EXPECT_FALSE(env->ExceptionCheck());
    }
    CallDouble("throwOn", "(Ljava/lang/String;)V", std::string());
    // The same query as the first case, which gave 0 while the method threw, now gives the default
    // again: the failure left no lasting mark on the bridge.
    EXPECT_EQ(bridge->GetConfigInt("RemoveAdsShowCount", 4), 4);
}

// An SDK older than ours has getChannel and nothing else: every other call is one error line
// and a neutral answer; the game goes on.
TEST_F(VRNNativeInterfaceAndroidTest, AMissingMethodIsLoggedAndAnsweredNeutrally) {
    // Constructing a bridge over a class with missing methods must succeed without an error line.
    // A gap shows up when the method is called, not earlier.
    VRNNativeInterfaceAndroid older("com/haunthide/test/OlderProxyJava");
    EXPECT_EQ(older.GetChannel(), "3");
    EXPECT_TRUE(Errors().empty());
    using N = VRNNativeInterface;
    // As with a thrown exception, 0 and the empty string differ from the defaults passed in. The
    // rows without a return value rely on the error line alone.
    const std::vector<NeutralCase> cases = {
        {"getConfigInt", [](N& b) { EXPECT_EQ(b.GetConfigInt("RemoveAdsShowCount", 4), 0); }},
        {"getConfigString", [](N& b) { EXPECT_EQ(b.GetConfigString("LevelList", "1,78"), ""); }},
        {"isDebugMode", [](N& b) { EXPECT_FALSE(b.IsDebugMode()); }},
        {"levelStart", [](N& b) { b.LevelStart("3"); }},
        {"getUserSource",
         [](N& b) { b.SetUserSourceCallback(std::make_shared<AndroidVRNUserSourceCalllback>()); }},
    };
    for (const NeutralCase& c : cases) {
        log.Clear();
        c.callAndCheck(older);
        ASSERT_EQ(Errors().size(), 1u) << c.javaMethod;
        EXPECT_NE(Errors()[0].find(c.javaMethod), std::string::npos) << Errors()[0];
        // This is the error JNI itself raises when a method lookup fails. It stays pending like an
        // exception thrown by Java code, so it needs the same clearing.
        EXPECT_NE(Errors()[0].find("NoSuchMethodError"), std::string::npos) << Errors()[0];
        EXPECT_FALSE(env->ExceptionCheck());
    }
    log.Clear();
    // Init carries on after each failed call instead of stopping at the first. The six are the
    // calls listed in the first test: the version, four callbacks and init.
    older.Init(nullptr);  // six missing methods, six lines, and the debug lines still run
    EXPECT_EQ(Errors().size(), 6u);
    EXPECT_TRUE(log.Contains("init ----- 02"));
}

// Unlike NeutralCase, the lambda checks nothing: the call is expected to leave by an exception, so
// the checks sit in expectThrows.
struct ShowCase {
    const char* javaMethod;
    std::function<void(VRNNativeInterface&)> show;
};

// A show call that throws in Java, or that an older SDK lacks, has shown nothing and will never
// be answered: it throws with the line another call would write (the game's request then ends
// as not shown at once), and the exception is cleared.
TEST_F(VRNNativeInterfaceAndroidTest, AShowCallThatFailsInJavaThrowsTheLine) {
    using N = VRNNativeInterface;
    // Overloads get rows of their own, since each takes different arguments to Java and could lose
    // the throwing behaviour separately. The double is armed by method name, so one name serves
    // both overloads.
    const std::vector<ShowCase> cases = {
        {"showRewardAd", [](N& b) { b.showRewardAd("RV_Revive", -1); }},
        {"showRewardAd", [](N& b) { b.showRewardAd("RV_Revive", -1, {{"k", "v"}}); }},
        {"showInterstitialAd", [](N& b) { b.showInterstitialAd("IV_Success", IVADType::IV1); }},
        {"showInterstitialAd", [](N& b) { b.showInterstitialAd(); }},
        {"showVideoAd", [](N& b) { b.showVideoAd("Video", -1); }},
    };
    VRNNativeInterfaceAndroid older("com/haunthide/test/OlderProxyJava");
    // Runs one show call and checks the exception's text for the method name and for the Java
    // error in `why`. The log must stay empty: if the bridge wrote the line as well as throwing
    // it, the caller's own line would repeat it.
    auto expectThrows = [&](const ShowCase& c, VRNNativeInterface& publisher, const char* why) {
        log.Clear();
        try {
            c.show(publisher);
            // Reached when show() returns normally. The failure is not fatal, so the remaining
            // checks and rows still run.
            ADD_FAILURE() << c.javaMethod << " did not throw";
        } catch (const std::runtime_error& e) {
            const std::string line = e.what();
            EXPECT_NE(line.find(c.javaMethod), std::string::npos) << line;
            EXPECT_NE(line.find(why), std::string::npos) << line;
        }
        EXPECT_TRUE(Errors().empty()) << "the caller writes the line";
        EXPECT_FALSE(env->ExceptionCheck());
    };
    for (const ShowCase& c : cases) {
        // Arming matters for the first of the two checks. The older class fails because the method
        // is absent, whatever the double has been told.
        CallDouble("throwOn", "(Ljava/lang/String;)V", std::string(c.javaMethod));
        expectThrows(c, *bridge, "IllegalStateException");
        expectThrows(c, older, "NoSuchMethodError");
    }
    CallDouble("throwOn", "(Ljava/lang/String;)V", std::string());
    // The first row's call again, now expected to pass, so an earlier failure does not make later
    // show calls throw.
    EXPECT_NO_THROW(bridge->showRewardAd("RV_Revive", -1));
}

TEST_F(VRNNativeInterfaceAndroidTest, AMissingSdkClassFailsTheConstruction) {
    // A class that cannot be found is reported at construction, unlike a missing method, which
    // waits for its call. The failed lookup also leaves a Java exception pending; it must be
    // cleared before the C++ one is thrown, because the fixture's destructor still calls into the
    // JVM.
    EXPECT_THROW(VRNNativeInterfaceAndroid("com/varno/vrn/NoSuchProxy"), std::runtime_error);
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
}  // namespace hh::test
