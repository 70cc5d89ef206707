#pragma once
// VRNNativeInterfaceAndroid: the bridge to the publisher's Java SDK over JNI. Every operation
// is one call of an instance method of the SDK object (com/varno/vrn/VRNProxyJava, from its
// static getInstance()), with the Java names and signatures the SDK publishes. Answers come
// back through our Java proxy classes (AndroidProxyNatives), which the calls hand over.
//
// A call whose method is missing (an SDK older or newer than ours) or that throws is one
// error line and a neutral answer: nothing, false, 0 or "". The show calls of advertisements
// instead throw std::runtime_error with that line: a show that failed has shown nothing and
// will never be answered, so the request it belongs to ends at once (as "not shown") instead
// of waiting for its timeout. Strings cross as UTF-16.
//
// Construct it on the main thread, after the JVM runs: it makes sure a Loom exists, caches the
// Java classes and registers the proxies' native methods there. Calls come from the main
// thread only.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/java/JavaObject.h"
#include "sdk/native/VRNNativeInterface.h"

namespace hh::Varno {

class VRNNativeInterfaceAndroid : public VRNNativeInterface {
public:
    static constexpr const char* kProxyClass = "com/varno/vrn/VRNProxyJava";

    // Throws std::runtime_error when there is no JVM, the class is missing or getInstance
    // fails. proxyClass: the SDK class (another one only in tests).
    explicit VRNNativeInterfaceAndroid(const char* proxyClass = kProxyClass);
    ~VRNNativeInterfaceAndroid() override;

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
    template <class Proxy>
    void HandOver(const char* method, const char* signature, std::shared_ptr<Proxy> proxy);
    template <class Proxy>
    void HandOver(const char* method, const char* signature, const std::string& text,
                  std::shared_ptr<Proxy> proxy);

    JavaObject jo_;
};

}  // namespace hh::Varno
