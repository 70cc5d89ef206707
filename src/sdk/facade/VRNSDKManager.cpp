/*
 * Game-facing entry point to the publisher SDK: it turns enum arguments and integer levels into
 * text and forwards to the interface object it creates for itself. What it adds is a small
 * persisted state, namely the login count, the pass count and whether the review prompt has been
 * shown. InitSDK raises the login count, a successful LevelEnd raises the pass count, and
 * CheckReviewPop reads the login count to decide on the prompt. OnInstanceCreate must run before
 * any forwarding call, and InitSDK before CheckReviewPop.
 */
#include "sdk/facade/VRNSDKManager.h"

#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/facade/VRNSDKNative.h"

namespace hh {

using namespace Varno;

namespace {

// These strings are the storage keys of saved player data; changing one makes the counter or flag
// start again from its default.
constexpr const char* kLoginCountKey = "mLoginCount";
constexpr const char* kPassCountKey = "mPassCount";
constexpr const char* kHasPoppedReviewKey = "mHasPoppedReview";

// Saves at once after each change instead of leaving the value to a later save.
void SaveInt(const char* key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

}  // namespace

// The forwarding methods use m_sdkInterface without a null check, so it has to be created here,
// before the first of them is called.
void VRNSDKManager::OnInstanceCreate() {
    VRNSingleton::OnInstanceCreate();
    m_sdkInterface = std::make_unique<VRNSDKNative>();
}

// Start-up.
void VRNSDKManager::InitSDK(std::function<void()> callback) {
    // Only the first call on this instance has an effect. The callback of a later call is dropped
    // and never runs.
    if (isInit_)
        return;
    m_sdkInterface->InitSDK(std::move(callback));
    isInit_ = true;
    // Runs once per initialised instance. A new player goes from the default 0 to 1, the value
    // CheckReviewPop takes as the first login.
    SetLoginCount(mLoginCount() + 1);
    GetChannel();  // only its log line is wanted here
}

VRNSDKManager::AppChannel VRNSDKManager::GetChannel() {
    return m_sdkInterface->GetChannel();
}

void VRNSDKManager::SetLogEnable(bool enable) {
    // The switch has two halves: the game's own flag and the one behind the interface. Both are
    // set so that they stay in step.
    StaticOtherConfig::IsDebugLog = enable;
    m_sdkInterface->SetLogEnable(enable);
}

bool VRNSDKManager::IsDebugMode() {
    return m_sdkInterface->IsDebugMode();
}

// Advertisements.
void VRNSDKManager::ShowRewardAd(VRNRVPositionName placement, std::function<void(bool)> onReward,
                                 std::function<void()> onShowFailed, bool showSDKToast) {
    // VRNRVPositionName::RV_ShopSkin, for instance, goes on as "RV_ShopSkin". Both overloads thus
    // share one path, including the toast setting.
    ShowRewardAd(VRNEnumName(placement), std::move(onReward), std::move(onShowFailed),
                 showSDKToast);
}

void VRNSDKManager::ShowRewardAd(const std::string& placement, std::function<void(bool)> onReward,
                                 std::function<void()> onShowFailed, bool showSDKToast) {
    // The show call carries no toast argument, so the choice is set first, and on every call, so
    // that an earlier caller's choice does not carry over.
    m_sdkInterface->SetShowSDKToast(showSDKToast);
    m_sdkInterface->ShowRewardAd(placement, std::move(onReward), std::move(onShowFailed));
}

void VRNSDKManager::ShowInterstitialAd(VRNIVAdPositionName placement,
                                       std::function<void()> callback, IVADType type) {
    ShowInterstitialAd(VRNEnumName(placement), std::move(callback), type);
}

void VRNSDKManager::ShowInterstitialAd(const std::string& placement, std::function<void()> callback,
                                       IVADType type) {
    m_sdkInterface->ShowInterstitialAd(placement, std::move(callback), type);
}

void VRNSDKManager::ShowNative(const NativeAdFrame& frame, const Camera* camera,
                               const std::string& placement) {
    m_sdkInterface->ShowNativeAd(frame, camera, placement);
}

void VRNSDKManager::RemoveNative() {
    m_sdkInterface->RemoveNativeAd();
}

void VRNSDKManager::ShowBanner(VRNBannerAlign align) {
    m_sdkInterface->ShowBanner(align);
}

void VRNSDKManager::HideBanner() {
    m_sdkInterface->HideBanner();
}

bool VRNSDKManager::IsReadyInterstitialAd() {
    return m_sdkInterface->IsReadyInterstitialAd();
}

bool VRNSDKManager::IsReadyRewardAd() {
    return m_sdkInterface->IsReadyRewardAd();
}

bool VRNSDKManager::IsReadyNativeAd() {
    return m_sdkInterface->IsReadyNativeAd();
}

void VRNSDKManager::SetGameFocusListener(std::function<void(bool)> callback) {
    m_sdkInterface->SetGameFocusListener(std::move(callback));
}

void VRNSDKManager::SetRewardClickListener(std::function<void()> callback) {
    m_sdkInterface->SetRewardClickListener(std::move(callback));
}

// Analytics.
void VRNSDKManager::LogEvent(const std::string& name) {
    m_sdkInterface->LogEvent(name);
}

void VRNSDKManager::LogEvent(const std::string& name, const std::string& key,
                             const std::string& value) {
    m_sdkInterface->LogEvent(name, key, value);
}

void VRNSDKManager::LogEvent(const std::string& name, const std::string& key1,
                             const std::string& value1, const std::string& key2,
                             const std::string& value2) {
    m_sdkInterface->LogEvent(name, key1, value1, key2, value2);
}

void VRNSDKManager::LogEvent(const std::string& name,
                             const std::map<std::string, std::string>& values) {
    m_sdkInterface->LogEvent(name, values);
}

void VRNSDKManager::LevelStart(int32_t level) {
    // Level 12 is reported as "12", exactly as if the caller had passed the text.
    LevelStart(std::to_string(level));
}

void VRNSDKManager::LevelStart(const std::string& level) {
    m_sdkInterface->LevelStart(level);
}

bool VRNSDKManager::LevelEnd(int32_t level, StageResult result) {
    return LevelEnd(std::to_string(level), result);
}

bool VRNSDKManager::LevelEnd(const std::string& level, StageResult result) {
    m_sdkInterface->LevelEnd(level, result);
    // StageFail, StageRetry and StageBack are reported but leave the count alone. Repeated
    // successes on the same level each add one, so this counts wins, not distinct levels.
    if (result == StageResult::StageSucc)
        SetPassCount(mPassCount() + 1);
    // The result is true for every outcome and says nothing about whether the event was delivered.
    return true;
}

// Asks for a review at most once while the saved flag stands, and returns true only when it did so
// on this call.
bool VRNSDKManager::CheckReviewPop(int32_t level) {
    if (mHasPoppedReview())
        return false;
    // The level must equal the configured one; a higher level does not trigger the prompt. With a
    // login count of 0, before InitSDK has ever run, neither branch matches.
    if (mLoginCount() == 1 && level == StaticOtherConfig::FirstLoginPopLevel) {
        Debug::Log("pop first review");
    } else if (mLoginCount() >= 2 && level == StaticOtherConfig::OtherLoginPopLevel) {
        Debug::Log("pop other review");
    } else {
        return false;
    }
    // Saved before the request goes out, so the prompt is not repeated even if the game ends
    // during the request.
    SetHasPoppedReview(true);
    Review();
    return true;
}

// Goes straight to the SDK without reading or setting the saved flag; a direct call does not stop
// a later prompt from CheckReviewPop.
void VRNSDKManager::Review() {
    m_sdkInterface->Review();
}

void VRNSDKManager::LogRewardAdBtnShow(const std::string& placement) {
    m_sdkInterface->LogRewardAdBtnShow(placement);
}

void VRNSDKManager::LogNoviceGuideFinish() {
    m_sdkInterface->LogNoviceGuideFinish();
}

// Online parameters.
std::string VRNSDKManager::GetConfigStr(const std::string& key) {
    return m_sdkInterface->GetConfigStr(key);
}

int32_t VRNSDKManager::GetConfigInt(const std::string& key) {
    return m_sdkInterface->GetConfigInt(key);
}

bool VRNSDKManager::GetConfigBool(const std::string& key) {
    return m_sdkInterface->GetConfigBool(key);
}

std::string VRNSDKManager::GetConfigStr(VRNParamKey key) {
    // HasBlock becomes the key "HasBlock", the same text under which VRNParams keeps its default.
    return GetConfigStr(VRNEnumName(key));
}

int32_t VRNSDKManager::GetConfigInt(VRNParamKey key) {
    return GetConfigInt(VRNEnumName(key));
}

bool VRNSDKManager::GetConfigBool(VRNParamKey key) {
    return GetConfigBool(VRNEnumName(key));
}

// Pages, store and device.
void VRNSDKManager::OpenMoreGame() {
    m_sdkInterface->OpenMoreGame();
}

void VRNSDKManager::OpenPolicyPop() {
    m_sdkInterface->OpenPolicyPop();
}

void VRNSDKManager::OpenUrlByBrowser(const std::string& url) {
    m_sdkInterface->OpenUrlByBrowser(url);
}

bool VRNSDKManager::showPictureCross() {
    return m_sdkInterface->showPictureCross();
}

bool VRNSDKManager::showMoreGameIcon() {
    return m_sdkInterface->showMoreGameIcon();
}

void VRNSDKManager::removePictureCross() {
    m_sdkInterface->removePictureCross();
}

void VRNSDKManager::removeMoreGameIcon() {
    m_sdkInterface->removeMoreGameIcon();
}

void VRNSDKManager::Shake(int32_t type, float intensity) {
    m_sdkInterface->Shake(type, intensity);
}

void VRNSDKManager::SetSegment(SegmentType type) {
    m_sdkInterface->SetSegment(type);
}

void VRNSDKManager::Share(const std::string& text) {
    m_sdkInterface->ShareTxt(text);
}

void VRNSDKManager::Toast(const std::string& text) {
    m_sdkInterface->Toast(text);
}

void VRNSDKManager::RegistAPNS() {
    m_sdkInterface->RegistAPNS();
}

void VRNSDKManager::RegistNotification(const std::string& id, const std::string& body,
                                       const std::string& fireDate, int32_t badge,
                                       const std::string& title, const std::string& subtitle) {
    m_sdkInterface->RegistNotification(id, body, fireDate, badge, title, subtitle);
}

void VRNSDKManager::RemoveAllNotifications() {
    m_sdkInterface->RemoveAllNotifications();
}

void VRNSDKManager::RemoveNotification(const std::string& id) {
    m_sdkInterface->RemoveNotification(id);
}

void VRNSDKManager::SetUserSourceListener(std::function<void(bool, std::string)> callback) {
    m_sdkInterface->SetUserSourceListener(std::move(callback));
}

void VRNSDKManager::SetUserSourceListener(
    std::function<void(bool, std::string, std::string)> callback) {
    m_sdkInterface->SetUserSourceListener(std::move(callback));
}

void VRNSDKManager::SetVRNCommonCallback(
    std::function<void(CommonCallbackCode, std::string)> callback) {
    m_sdkInterface->SetVRNCommonCallback(std::move(callback));
}

// The keys name the switches of interest; the callback receives the switch along with its state,
// so one function can serve them all.
void VRNSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                              std::function<void(FunctionType, bool)> callback) {
    m_sdkInterface->SetFunctionSwitchListener(keys, std::move(callback));
}

// Persisted counters.
int32_t VRNSDKManager::mLoginCount() {
    // Gives 0 when nothing has been saved, so the first InitSDK stores 1.
    return PlayerPrefs::GetInt(kLoginCountKey, 0);
}

void VRNSDKManager::SetLoginCount(int32_t count) {
    SaveInt(kLoginCountKey, count);
}

int32_t VRNSDKManager::mPassCount() {
    return PlayerPrefs::GetInt(kPassCountKey, 0);
}

void VRNSDKManager::SetPassCount(int32_t count) {
    SaveInt(kPassCountKey, count);
}

bool VRNSDKManager::mHasPoppedReview() {
    // Stored as an integer; only exactly 1 means shown, and a missing entry reads as not shown.
    return PlayerPrefs::GetInt(kHasPoppedReviewKey, 0) == 1;
}

void VRNSDKManager::SetHasPoppedReview(bool popped) {
    SaveInt(kHasPoppedReviewKey, popped ? 1 : 0);
}

}  // namespace hh

// Stands at global scope, which is why the class name is written with its namespace.
HH_REGISTER_COMPONENT(hh::VRNSDKManager);
