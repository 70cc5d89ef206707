#pragma once
// VRNNativeInterfaceSimulated: the publisher SDK of desktop and headless builds. It takes the
// calls the Android bridge would make and answers them the way the Java SDK does: from its own
// thread, through the same callback proxies, so every answer travels proxy -> Loom -> main
// thread exactly as on a phone.
//
// - Rewarded requests end as the outcome setting says (earned, closed early, unavailable);
//   interstitials always close. The fault setting makes the publisher misbehave instead
//   (both answers, from two threads, none, a throwing call), and the Send* calls answer late.
//   Before an advertisement "plays", the overlay hook (if set) is called on the main thread so a
//   window can show a full-screen stand-in; the answer follows the overlay's duration later.
// - Analytics calls and advertisement requests are written to the event log on the main
//   thread when they are made ("analytics levelStart 1", "ad rewarded RV_FailHunter earned").
// - Every call is recorded as the Java method name with its arguments ("showRewardAd
//   RV_FailHunter -1"), and native advertisement frames are kept, for tests and tools.
//
// Calls come from the main thread only. Answers need a Loom dispatcher; requests that will be
// answered make sure one exists.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/desktop/SimulatedAdOutcome.h"
#include "sdk/desktop/SimulatedAnswerQueue.h"
#include "sdk/desktop/SimulatedFault.h"
#include "sdk/native/VRNNativeInterface.h"

namespace hh::Varno {

class AndroidProxyCallback;

class VRNNativeInterfaceSimulated : public VRNNativeInterface {
public:
    struct Settings {
        SimulatedAdOutcome rewardedOutcome = SimulatedAdOutcome::Earned;
        SimulatedFault fault = SimulatedFault::None;
        // false: answers wait for ReleaseAnswers() (tests).
        bool threaded = true;
        // With threaded: answers run only inside WaitUntilIdle, which a run calls between
        // frames so that it repeats exactly (headless runs and screenshots).
        bool gated = false;
        // What getChannel answers; "default" stands for the channel-less Android build.
        std::string channel = "default";
        bool debugMode = false;
    };

    // An advertisement about to play.
    struct AdShow {
        std::string kind;  // "rewarded", "interstitial" or "video"
        std::string placement;
        double seconds = 0.0;  // how long the stand-in stays on screen
    };
    using AdOverlayHook = std::function<void(const AdShow& ad)>;
    // Shows a publisher toast (its words) on the desktop; runs on the calling thread.
    using ToastHook = std::function<void(const std::string& text)>;
    // What the publisher's own toast says when a rewarded advertisement cannot be shown or
    // was closed before its reward, while the game asked for the SDK's toasts.
    static constexpr const char* kNoAdToast = "No video available right now. Try again later!";
    static constexpr const char* kClosedEarlyToast = "Watch the whole video to get the reward!";

    struct NativeFrame {
        std::string placement;
        NativeAdScreenRect rect;
    };

    VRNNativeInterfaceSimulated();
    explicit VRNNativeInterfaceSimulated(Settings settings);
    ~VRNNativeInterfaceSimulated() override;

    void SetRewardedOutcome(SimulatedAdOutcome outcome) { settings_.rewardedOutcome = outcome; }
    SimulatedAdOutcome rewardedOutcome() const { return settings_.rewardedOutcome; }
    void SetFault(SimulatedFault fault) { settings_.fault = fault; }
    // Answers sent on the publisher's own, whatever was asked: late or repeated answers.
    void SendReward(bool earned);
    void SendRewardShowFail();
    void SendInterstitialClosed();
    // The text getChannel answers from now on.
    void SetChannel(std::string channel) { settings_.channel = std::move(channel); }
    // hook runs on the main thread when an advertisement starts; the answer comes seconds
    // (wall clock) later in threaded mode. An empty hook turns the overlay off.
    void SetAdOverlay(AdOverlayHook hook, double seconds);
    // hook shows the publisher's toasts and tip dialogs; an empty hook only records them.
    void SetToastHook(ToastHook hook) { toastHook_ = std::move(hook); }
    // Publisher-side values of online parameters; keys without one answer with the default.
    void SetOnlineParam(const std::string& key, const std::string& value);
    // Answer of the publisher's switch for a function (false when never set).
    void SetFunctionSwitch(FunctionType type, bool on);
    // The app lost (false) or regained (true) focus: onPause / onResume to the game.
    void SendFocus(bool focused);

    // Stepped mode: runs the waiting answers now (see SimulatedAnswerQueue).
    int ReleaseAnswers() { return answers_.ReleaseAnswers(); }
    size_t PendingAnswers() const { return answers_.Pending(); }
    // Threaded mode: waits until every answer has been sent.
    void WaitUntilIdle() { answers_.WaitUntilIdle(); }

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<NativeFrame>& NativeFrames() const { return nativeFrames_; }
    bool IsNativeShowing() const { return nativeShowing_; }

    // The bridge.
    void Init(std::function<void()> callback) override;
    std::string GetChannel() override;
    void SetEngineSDKVersion(const std::string& version) override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                      const std::string& placement) override;
    void showBannerAd(VRNBannerAlign align) override;
    void hideBannerAd() override;
    void showInterstitialAd() override;
    void showInterstitialAd(const std::string& placement, IVADType type) override;
    void showRewardAd(const std::string& placement, int32_t itemCount) override;
    void SetShowSDKToast(bool use) override;
    void showRewardAd(const std::string& placement, int32_t itemCount,
                      const StringMap& extra) override;
    void showVideoAd(const std::string& placement, int32_t itemCount) override;
    bool isBannerAdReady() override;
    bool isInterstitialAdReady() override;
    bool isRewardAdReady() override;
    bool isVideoAdReady() override;
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADVRNAdCallback> proxy) override;
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADVRNAdCallback> proxy) override;
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADVRNAdCallback> proxy) override;
    void setVideoAdCallback(std::shared_ptr<AndroidInterADVRNAdCallback> proxy) override;
    void loadInterstitialAD() override;
    void loadRewardAD() override;
    void loadVideoAD() override;
    void onEvent(const std::string& name) override;
    void onEvent(const std::string& name, const std::string& key,
                 const std::string& value) override;
    void onEvent(const std::string& name, const std::string& key1, const std::string& value1,
                 const std::string& key2, const std::string& value2) override;
    void onEvent(const std::string& name, const StringMap& values) override;
    void LevelStart(const std::string& level) override;
    void LevelEnd(const std::string& level, StageResult result) override;
    void LogTrackingEvent(TrackingEventType type) override;
    int32_t GetConfigInt(const std::string& key, int32_t defaultValue) override;
    std::string GetConfigString(const std::string& key, const std::string& defaultValue) override;
    bool GetConfigBool(const std::string& key, bool defaultValue) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenPolicyPop() override;
    void OpenMoreGame() override;
    bool IsDebugMode() override;
    void SetSegment(SegmentType type) override;
    void shake(int32_t type, float intensity) override;
    void cancelShake() override;
    void dialogTips(const std::string& title, const std::string& content) override;
    void openUrlBrowser(const std::string& url) override;
    void openWebUrl(const std::string& url) override;
    void toast(const std::string& content) override;
    void pushMsg() override;
    void SetLogEnable(bool enable) override;
    void ShareTxt(const std::string& text) override;
    void RegistAPNS() override;
    bool showPictureCross() override;
    void removePictureCross() override;
    bool showMoreGameIcon() override;
    void removeMoreGameIcon() override;
    void RegistNotification(const std::string& id, const std::string& body,
                            const std::string& fireDate, int32_t badge, const std::string& title,
                            const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& id) override;
    void SetSDKCommonCallback(std::shared_ptr<AndroidVRNCommonCalllback> proxy) override;
    void SetUserSourceCallback(std::shared_ptr<AndroidVRNUserSourceCalllback> proxy) override;
    void SetUserSourceCallback(
        std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName> proxy) override;
    void SetFunctionSwitchCalllback(const std::vector<FunctionType>& keys,
                                    std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) override;
    void LogNoviceGuideFinish() override;

private:
    void Record(std::string call);
    void ShowToast(const std::string& text);
    // Shows the overlay and returns how long the answer must wait.
    double StartOverlay(const std::string& kind, const std::string& placement);
    void AnswerRewarded(const std::string& placement);
    void AnswerInterstitial(const std::shared_ptr<AndroidInterADVRNAdCallback>& proxy,
                            const std::string& kind, const std::string& placement);
    bool RewardedAvailable() const;
    // The answers of one request as the fault setting sends them; false for no answer.
    bool PostFaulty(const char* call, std::function<void()> first, std::function<void()> second);

    Settings settings_;
    AdOverlayHook overlayHook_;
    ToastHook toastHook_;
    double overlaySeconds_ = 0.0;
    std::map<std::string, std::string> onlineParams_;
    std::map<FunctionType, bool> functionSwitches_;
    bool showSdkToast_ = false;
    bool nativeShowing_ = false;
    std::vector<std::string> calls_;
    std::vector<NativeFrame> nativeFrames_;

    // What the Java side holds on to: the proxies handed over by the bridge.
    std::shared_ptr<AndroidProxyCallback> initProxy_;
    std::shared_ptr<AndroidBannerADVRNAdCallback> bannerProxy_;
    std::shared_ptr<AndroidInterADVRNAdCallback> interstitialProxy_;
    std::shared_ptr<AndroidInterADVRNAdCallback> videoProxy_;
    std::shared_ptr<AndroidRewardADVRNAdCallback> rewardProxy_;
    std::shared_ptr<AndroidVRNCommonCalllback> commonProxy_;

    // Last: its thread stops before anything above goes away.
    SimulatedAnswerQueue answers_;
};

}  // namespace hh::Varno
