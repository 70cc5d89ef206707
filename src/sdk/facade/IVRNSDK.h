/*
 * Abstract boundary between the game-facing manager and whatever talks to the publisher.
 * VRNSDKManager creates the implementation when its own instance is made and passes calls on to
 * it, so a changed signature here also has to change in the implementation and usually in the
 * manager. Placements and parameter keys are plain text at this level; the manager's enum
 * overloads convert them first with VRNEnumName. Readiness and configuration queries answer
 * through the return value, while advertisement results and listener events come back through
 * std::function parameters.
 */
#pragma once
// IVRNSDK: what the SDK facade needs from the publisher SDK, one operation per facade call.
// VRNSDKNative is the implementation; it logs and forwards to the native bridge.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/facade/VRNEnums.h"
#include "sdk/native/NativeAdFrame.h"

namespace hh {
// Camera is only passed by pointer here, so this declaration is enough and users of the interface
// need not include the camera's header.
class Camera;
}

namespace hh::Varno {

class IVRNSDK {
public:
    using StringMap = std::map<std::string, std::string>;

    // Virtual so that deleting an implementation through an IVRNSDK pointer runs the derived
    // destructor.
    virtual ~IVRNSDK() = default;

    // The guard against a second start-up is in VRNSDKManager::InitSDK, not in this contract.
    virtual void InitSDK(std::function<void()> callback) = 0;
    virtual void SetGameFocusListener(std::function<void(bool)> callback) = 0;
    virtual void SetRewardClickListener(std::function<void()> callback) = 0;
    virtual AppChannel GetChannel() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                              const std::string& placement) = 0;
    virtual void ShowBanner(VRNBannerAlign align) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialAd(const std::string& placement, std::function<void()> callback,
                                    IVADType type) = 0;
    // There is no toast argument: the manager calls SetShowSDKToast immediately before this, so
    // the two calls belong together in that order.
    virtual void ShowRewardAd(const std::string& placement, std::function<void(bool)> onReward,
                              std::function<void()> onShowFailed) = 0;
    virtual void SetShowSDKToast(bool use) = 0;
    virtual bool IsReadyRewardAd() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& key,
                          const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& key01,
                          const std::string& value01, const std::string& key2,
                          const std::string& value02) = 0;
    virtual void LogEvent(const std::string& name, const StringMap& eventDic) = 0;
    virtual void LevelStart(int32_t level) = 0;
    // VRNSDKManager turns an integer level into decimal text first, so its calls arrive at this
    // overload.
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelEnd(int32_t level, StageResult result) = 0;
    virtual void LevelEnd(const std::string& level, StageResult result) = 0;
    virtual void LogRewardAdBtnShow(const std::string& placement) = 0;
    virtual std::string GetConfigStr(const std::string& key) = 0;
    virtual int32_t GetConfigInt(const std::string& key) = 0;
    virtual bool GetConfigBool(const std::string& key) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void OpenUrlByBrowser(const std::string& url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual void Shake(int32_t type, float intensity) = 0;
    virtual void SetUserSourceListener(std::function<void(bool, std::string)> callback) = 0;
    // Differs from the overload above only in the callback's extra string. A lambda with explicit
    // parameters picks the right one, but a bare nullptr fits both and does not compile.
    virtual void SetUserSourceListener(
        std::function<void(bool, std::string, std::string)> callback) = 0;
    virtual void SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                           std::function<void(FunctionType, bool)> callback) = 0;
    virtual void SetVRNCommonCallback(
        std::function<void(CommonCallbackCode, std::string)> callback) = 0;
    virtual void SetLogEnable(bool enable) = 0;
    virtual void ShareTxt(const std::string& text) = 0;
    virtual bool showPictureCross() = 0;
    virtual void removePictureCross() = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void RegistAPNS() = 0;
    virtual void RegistNotification(const std::string& id, const std::string& body,
                                    const std::string& fireDate, int32_t badge,
                                    const std::string& title, const std::string& subtitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& id) = 0;
    virtual bool IsDebugMode() = 0;
    virtual void SetSegment(SegmentType type) = 0;
    virtual void LogNoviceGuideFinish() = 0;
};

}  // namespace hh::Varno
