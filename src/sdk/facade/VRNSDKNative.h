#pragma once
// VRNSDKNative: the facade's SDK implementation. Each operation writes its debug line, stores
// the callbacks of a request in their VRNSDKCallback slots and forwards to the native bridge
// (VRNNativeInterface::Instance()). Main thread only.

#include <map>
#include <string>

#include "sdk/config/VRNValue.h"
#include "sdk/facade/IVRNSDK.h"

namespace hh::Varno {

class VRNSDKNative : public IVRNSDK {
public:
    // Fills the online-parameter defaults from VRNParams, then initialises the bridge.
    void InitSDK(std::function<void()> callback) override;
    void SetGameFocusListener(std::function<void(bool)> callback) override;
    void SetRewardClickListener(std::function<void()> callback) override;
    // The channel the native side reports; "default" is the channel-less build (AndroidRoot);
    // text that names no channel gives None.
    AppChannel GetChannel() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                      const std::string& placement) override;
    void ShowBanner(VRNBannerAlign align) override;
    void HideBanner() override;
    void ShowInterstitialAd(const std::string& placement, std::function<void()> callback,
                            IVADType type) override;
    void ShowRewardAd(const std::string& placement, std::function<void(bool)> onReward,
                      std::function<void()> onShowFailed) override;
    void SetShowSDKToast(bool use) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& key,
                  const std::string& value) override;
    void LogEvent(const std::string& name, const std::string& key01, const std::string& value01,
                  const std::string& key2, const std::string& value02) override;
    void LogEvent(const std::string& name, const StringMap& eventDic) override;
    void LevelStart(int32_t level) override;
    void LevelStart(const std::string& level) override;
    void LevelEnd(int32_t level, StageResult result) override;
    void LevelEnd(const std::string& level, StageResult result) override;
    void LogRewardAdBtnShow(const std::string& placement) override;
    // Online parameters, asked with their default (see DefaultText).
    std::string GetConfigStr(const std::string& key) override;
    int32_t GetConfigInt(const std::string& key) override;
    bool GetConfigBool(const std::string& key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    // Opened here with the system's browser (http and https only), not by the native SDK.
    void OpenUrlByBrowser(const std::string& url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& text) override;
    void Shake(int32_t type, float intensity) override;
    void SetUserSourceListener(std::function<void(bool, std::string)> callback) override;
    void SetUserSourceListener(
        std::function<void(bool, std::string, std::string)> callback) override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                   std::function<void(FunctionType, bool)> callback) override;
    void SetVRNCommonCallback(
        std::function<void(CommonCallbackCode, std::string)> callback) override;
    void SetLogEnable(bool enable) override;
    void ShareTxt(const std::string& text) override;
    bool showPictureCross() override;
    void removePictureCross() override;
    bool showMoreGameIcon() override;
    void removeMoreGameIcon() override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& id, const std::string& body,
                            const std::string& fireDate, int32_t badge, const std::string& title,
                            const std::string& subtitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& id) override;
    bool IsDebugMode() override;
    void SetSegment(SegmentType type) override;
    void LogNoviceGuideFinish() override;

    void SetEngineSDKVersion(const std::string& version);
    void LogTrackingEvent(TrackingEventType type);

    // Text of key's default ("" without one); writes the default line to the engine log.
    std::string DefaultText(const std::string& key) const;
    const std::map<std::string, VRNValue>& defaults() const { return mDefaultDic; }

private:
    std::map<std::string, VRNValue> mDefaultDic;
};

}  // namespace hh::Varno
