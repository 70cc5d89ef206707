/*
 * Lets game code call the whole native interface without asking whether anything stands behind it.
 * The class has no fields, so no call affects a later one and the calls may come in any order:
 * setters drop their argument, and queries answer with a constant or with the default handed in.
 * Init is the one method that calls back into the game, and the one whose body is not inline here.
 */
#pragma once
// The bridge for builds without a publisher SDK: no native call at all. Init releases its
// callback at once; GetChannel gives ""; GetConfigInt and GetConfigString give their default;
// GetConfigBool, every readiness query, IsDebugMode, showPictureCross and showMoreGameIcon
// give false; everything else (the focus and click listeners included) does nothing. Ad
// requests are never answered.

#include "sdk/native/VRNNativeInterface.h"

namespace hh::Varno {

// The override on each method makes the compiler reject a signature that no longer matches the
// interface, so a change there has to be carried over here.
class VRNNativeInterfaceDefault : public VRNNativeInterface {
public:
    // The callback runs inside the call, on the caller's thread, so whatever it uses must be set
    // up before Init is called.
    void Init(std::function<void()> callback) override;
    // The listener is a by-value parameter that goes away with the call, so it does not keep what
    // it captured alive.
    void SetGameFocusListener(std::function<void(bool)>) override {}
    void SetRewardClickListener(std::function<void()>) override {}
    std::string GetChannel() override { return {}; }
    void SetEngineSDKVersion(const std::string&) override {}
    void RemoveNativeAd() override {}
    bool IsReadyNativeAd() override { return false; }
    // Neither the frame nor the camera is read, so a null camera makes no difference here.
    void ShowNativeAd(const NativeAdFrame&, const Camera*, const std::string&) override {}
    void showBannerAd(VRNBannerAlign) override {}
    void hideBannerAd() override {}
    void showInterstitialAd() override {}
    void showInterstitialAd(const std::string&, IVADType) override {}
    void showRewardAd(const std::string&, int32_t) override {}
    void SetShowSDKToast(bool) override {}
    void showRewardAd(const std::string&, int32_t, const StringMap&) override {}
    void showVideoAd(const std::string&, int32_t) override {}
    bool isBannerAdReady() override { return false; }
    bool isInterstitialAdReady() override { return false; }
    // A caller that asks this before showRewardAd does not end up waiting for an answer that will
    // not come.
    bool isRewardAdReady() override { return false; }
    bool isVideoAdReady() override { return false; }
    // The shared pointer is let go when the call ends, here and in the other callback setters, so
    // the callback lives only as long as its other owners keep it.
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADVRNAdCallback>) override {}
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADVRNAdCallback>) override {}
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADVRNAdCallback>) override {}
    void setVideoAdCallback(std::shared_ptr<AndroidInterADVRNAdCallback>) override {}
    void loadInterstitialAD() override {}
    void loadRewardAD() override {}
    void loadVideoAD() override {}
    void onEvent(const std::string&) override {}
    void onEvent(const std::string&, const std::string&, const std::string&) override {}
    void onEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
    void onEvent(const std::string&, const StringMap&) override {}
    void LevelStart(const std::string&) override {}
    void LevelEnd(const std::string&, StageResult) override {}
    void LogTrackingEvent(TrackingEventType) override {}
    // The key is ignored: a default of 5 gives 5 for any key, so the caller's default is the
    // setting in force.
    int32_t GetConfigInt(const std::string&, int32_t defaultValue) override { return defaultValue; }
    // Returns a copy, so the result outlives the string passed as default, even a temporary.
    std::string GetConfigString(const std::string&, const std::string& defaultValue) override {
        return defaultValue;
    }
    // Unlike the two getters above, the caller's default has no say: passing true still gives
    // false.
    bool GetConfigBool(const std::string&, bool) override { return false; }
    void Review() override {}
    void OpenPrivacyURL() override {}
    void OpenUserTermURL() override {}
    void OpenPolicyPop() override {}
    void OpenMoreGame() override {}
    bool IsDebugMode() override { return false; }
    void SetSegment(SegmentType) override {}
    void shake(int32_t, float) override {}
    void cancelShake() override {}
    void dialogTips(const std::string&, const std::string&) override {}
    void openUrlBrowser(const std::string&) override {}
    void openWebUrl(const std::string&) override {}
    void toast(const std::string&) override {}
    void pushMsg() override {}
    void SetLogEnable(bool) override {}
    void ShareTxt(const std::string&) override {}
    void RegistAPNS() override {}
    bool showPictureCross() override { return false; }
    void removePictureCross() override {}
    bool showMoreGameIcon() override { return false; }
    void removeMoreGameIcon() override {}
    // Nothing is scheduled, so the two remove calls below have nothing to undo.
    void RegistNotification(const std::string&, const std::string&, const std::string&, int32_t,
                            const std::string&, const std::string&) override {}
    void RemoveAllNotifications() override {}
    void RemoveNotification(const std::string&) override {}
    void SetSDKCommonCallback(std::shared_ptr<AndroidVRNCommonCalllback>) override {}
    void SetUserSourceCallback(std::shared_ptr<AndroidVRNUserSourceCalllback>) override {}
    void SetUserSourceCallback(
        std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName>) override {}
    void SetFunctionSwitchCalllback(const std::vector<FunctionType>&,
                                    std::shared_ptr<AndroidFunctionSwitchCalllback>) override {}
    void LogNoviceGuideFinish() override {}
};

}  // namespace hh::Varno
