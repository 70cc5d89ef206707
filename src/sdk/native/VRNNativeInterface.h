#pragma once
// VRNNativeInterface: the program's side of the boundary to the publisher's native SDK. Every
// operation is one call into the SDK ("showRewardAd", "onEvent", ...); answers come back later
// through the callback proxies, which the implementation hands to the SDK. The operations are
// declared in the SDK's slot order.
//
// Instance() is created on first use: the platform's bridge (on the desktop, the simulated
// publisher). Apps and tests may install another one with SetInstance. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/facade/VRNEnums.h"
#include "sdk/native/NativeAdFrame.h"

namespace hh {
class Camera;
}

namespace hh::Varno {

class AndroidBannerADVRNAdCallback;
class AndroidFunctionSwitchCalllback;
class AndroidInterADVRNAdCallback;
class AndroidRewardADVRNAdCallback;
class AndroidVRNCommonCalllback;
class AndroidVRNUserSourceCalllback;
class AndroidVRNUserSourceCalllbackWithCampaignName;

class VRNNativeInterface {
public:
    using StringMap = std::map<std::string, std::string>;

    // Version of this wrapper, reported to the native side at initialisation.
    static constexpr const char* EngineSDKVersion = "3.0.4";

    virtual ~VRNNativeInterface() = default;

    static VRNNativeInterface& Instance();
    // Replaces the instance (null: the next Instance() creates the platform's bridge again)
    // and returns the old one. Call SetInstance(nullptr) before the process ends so that a
    // bridge with threads stops them while the engine still runs.
    static std::unique_ptr<VRNNativeInterface> SetInstance(
        std::unique_ptr<VRNNativeInterface> instance);

    // Stores callback in VRNSDKCallback::mInitCallback, then reports EngineSDKVersion.
    virtual void Init(std::function<void()> callback);
    // Store the callback in its VRNSDKCallback slot.
    virtual void SetGameFocusListener(std::function<void(bool)> callback);
    virtual void SetRewardClickListener(std::function<void()> callback);
    // "" when the native side gives no text.
    virtual std::string GetChannel() = 0;
    virtual void SetEngineSDKVersion(const std::string& version) = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    // camera: the camera of the frame's canvas; null for a screen-space overlay.
    virtual void ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                              const std::string& placement) = 0;
    virtual void showBannerAd(VRNBannerAlign align) = 0;
    virtual void hideBannerAd() = 0;
    virtual void showInterstitialAd() = 0;
    virtual void showInterstitialAd(const std::string& placement, IVADType type) = 0;
    virtual void showRewardAd(const std::string& placement, int32_t itemCount) = 0;
    virtual void SetShowSDKToast(bool use) = 0;
    virtual void showRewardAd(const std::string& placement, int32_t itemCount,
                              const StringMap& extra) = 0;
    virtual void showVideoAd(const std::string& placement, int32_t itemCount) = 0;
    virtual bool isBannerAdReady() = 0;
    virtual bool isInterstitialAdReady() = 0;
    virtual bool isRewardAdReady() = 0;
    virtual bool isVideoAdReady() = 0;
    virtual void SetBannerAdCallback(std::shared_ptr<AndroidBannerADVRNAdCallback> proxy) = 0;
    virtual void setInterstitalAdCallback(std::shared_ptr<AndroidInterADVRNAdCallback> proxy) = 0;
    virtual void SetRewardAdCallback(std::shared_ptr<AndroidRewardADVRNAdCallback> proxy) = 0;
    virtual void setVideoAdCallback(std::shared_ptr<AndroidInterADVRNAdCallback> proxy) = 0;
    virtual void loadInterstitialAD() = 0;
    virtual void loadRewardAD() = 0;
    virtual void loadVideoAD() = 0;
    virtual void onEvent(const std::string& name) = 0;
    virtual void onEvent(const std::string& name, const std::string& key,
                         const std::string& value) = 0;
    virtual void onEvent(const std::string& name, const std::string& key1,
                         const std::string& value1, const std::string& key2,
                         const std::string& value2) = 0;
    virtual void onEvent(const std::string& name, const StringMap& values) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelEnd(const std::string& level, StageResult result) = 0;
    virtual void LogTrackingEvent(TrackingEventType type) = 0;
    virtual int32_t GetConfigInt(const std::string& key, int32_t defaultValue) = 0;
    virtual std::string GetConfigString(const std::string& key,
                                        const std::string& defaultValue) = 0;
    virtual bool GetConfigBool(const std::string& key, bool defaultValue) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void OpenMoreGame() = 0;
    virtual bool IsDebugMode() = 0;
    virtual void SetSegment(SegmentType type) = 0;
    virtual void shake(int32_t type, float intensity) = 0;
    virtual void cancelShake() = 0;
    virtual void dialogTips(const std::string& title, const std::string& content) = 0;
    virtual void openUrlBrowser(const std::string& url) = 0;
    virtual void openWebUrl(const std::string& url) = 0;
    virtual void toast(const std::string& content) = 0;
    virtual void pushMsg() = 0;
    virtual void SetLogEnable(bool enable) = 0;
    virtual void ShareTxt(const std::string& text) = 0;
    virtual void RegistAPNS() = 0;
    virtual bool showPictureCross() = 0;
    virtual void removePictureCross() = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void RegistNotification(const std::string& id, const std::string& body,
                                    const std::string& fireDate, int32_t badge,
                                    const std::string& title, const std::string& subTitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& id) = 0;
    virtual void SetSDKCommonCallback(std::shared_ptr<AndroidVRNCommonCalllback> proxy) = 0;
    virtual void SetUserSourceCallback(std::shared_ptr<AndroidVRNUserSourceCalllback> proxy) = 0;
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName> proxy) = 0;
    virtual void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& keys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) = 0;
    virtual void LogNoviceGuideFinish() = 0;

protected:
    // The first steps of every bridge's Init, with their debug lines "init ----- 00" to
    // "init ----- 01 ------- d": Init above, then the banner, interstitial, reward and common
    // callback proxies. The bridge then hands the SDK its init proxy.
    void InitVersionAndProxies(std::function<void()> callback);
};

}  // namespace hh::Varno
