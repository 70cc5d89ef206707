#pragma once
// VRNSDKManager: the SDK facade. The game reaches it only through VarnoSDKManager; it turns
// each call into one call of its IVRNSDK (VRNSDKNative), keeps the login and pass counters
// and decides when to ask for a store review. Every callback it is given comes back later on
// the main thread, except those of SetVRNCommonCallback, SetUserSourceListener and
// SetFunctionSwitchListener, which run on the native thread and must not touch scene objects.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/facade/IVRNSDK.h"
#include "sdk/facade/VRNEnums.h"
#include "sdk/facade/VRNSingleton.h"

namespace hh {

class VRNSDKManager : public Varno::VRNSingleton<VRNSDKManager> {
public:
    using AppChannel = Varno::AppChannel;
    using StageResult = Varno::StageResult;

    // Initialises the SDK once per process: a second call does nothing and its callback is
    // never called. The callback runs once the native side has initialised (or failed to).
    void InitSDK(std::function<void()> callback);
    bool isInit() const { return isInit_; }
    AppChannel GetChannel();
    // Switches the SDK layer's debug lines and the native side's log.
    void SetLogEnable(bool enable);
    bool IsDebugMode();

    // A rewarded request ends in exactly one call: onReward(true when earned) or onShowFailed.
    // A second request before the first is answered replaces the first one's callbacks.
    void ShowRewardAd(VRNRVPositionName placement, std::function<void(bool)> onReward,
                      std::function<void()> onShowFailed, bool showSDKToast);
    void ShowRewardAd(const std::string& placement, std::function<void(bool)> onReward,
                      std::function<void()> onShowFailed, bool showSDKToast);
    // callback runs when the interstitial closes or could not be shown.
    void ShowInterstitialAd(VRNIVAdPositionName placement, std::function<void()> callback,
                            Varno::IVADType type);
    void ShowInterstitialAd(const std::string& placement, std::function<void()> callback,
                            Varno::IVADType type);
    // Lays a native advertisement over frame until RemoveNative. camera: null for a
    // screen-space canvas.
    void ShowNative(const Varno::NativeAdFrame& frame, const Camera* camera,
                    const std::string& placement);
    void RemoveNative();
    void ShowBanner(Varno::VRNBannerAlign align);
    void HideBanner();
    bool IsReadyInterstitialAd();
    bool IsReadyRewardAd();
    bool IsReadyNativeAd();
    void SetGameFocusListener(std::function<void(bool)> callback);
    void SetRewardClickListener(std::function<void()> callback);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& key, const std::string& value);
    void LogEvent(const std::string& name, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2);
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void LevelStart(int32_t level);
    void LevelStart(const std::string& level);
    // Counts a pass for StageSucc. Always true.
    bool LevelEnd(int32_t level, StageResult result);
    bool LevelEnd(const std::string& level, StageResult result);
    // Asks for the store review at most once per installation: at FirstLoginPopLevel on the
    // first launch, at OtherLoginPopLevel on later ones. True when it asked.
    bool CheckReviewPop(int32_t level);
    void Review();
    void LogRewardAdBtnShow(const std::string& placement);
    void LogTrackingEvent(Varno::TrackingEventType) {}
    void LogNoviceGuideFinish();

    std::string GetConfigStr(const std::string& key);
    int32_t GetConfigInt(const std::string& key);
    bool GetConfigBool(const std::string& key);
    std::string GetConfigStr(VRNParamKey key);
    int32_t GetConfigInt(VRNParamKey key);
    bool GetConfigBool(VRNParamKey key);

    void OpenMoreGame();
    void OpenPolicyPop();
    // http and https URLs only, opened with the system's browser.
    void OpenUrlByBrowser(const std::string& url);
    bool showPictureCross();
    bool showMoreGameIcon();
    void removePictureCross();
    void removeMoreGameIcon();
    void Shake(int32_t type, float intensity);
    void SetSegment(Varno::SegmentType type);
    void Share(const std::string& text);
    void Toast(const std::string& text);
    void RegistAPNS();
    void RegistNotification(const std::string& id, const std::string& body,
                            const std::string& fireDate, int32_t badge, const std::string& title,
                            const std::string& subtitle);
    void RemoveAllNotifications();
    void RemoveNotification(const std::string& id);
    // Native-thread callbacks (see the top of this file).
    void SetUserSourceListener(std::function<void(bool, std::string)> callback);
    void SetUserSourceListener(std::function<void(bool, std::string, std::string)> callback);
    void SetVRNCommonCallback(std::function<void(Varno::CommonCallbackCode, std::string)> callback);
    void SetFunctionSwitchListener(const std::vector<Varno::FunctionType>& keys,
                                   std::function<void(Varno::FunctionType, bool)> callback);

    // Persisted under "mLoginCount", "mPassCount" and "mHasPoppedReview" (1 / 0).
    static int32_t mLoginCount();
    static void SetLoginCount(int32_t count);
    static int32_t mPassCount();
    static void SetPassCount(int32_t count);
    static bool mHasPoppedReview();
    static void SetHasPoppedReview(bool popped);

    Varno::IVRNSDK& sdkInterface() const { return *m_sdkInterface; }

    static void Reflect(auto& /*r*/) {}

protected:
    void OnInstanceCreate() override;

private:
    bool isInit_ = false;
    std::unique_ptr<Varno::IVRNSDK> m_sdkInterface;
};

}  // namespace hh
