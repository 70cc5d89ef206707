/*
 * Connects the game to the advertisement and analytics SDK. Rewarded and interstitial requests
 * pass through m_PendingAds, which wraps the game's callbacks so that a request ends once; Update
 * advances its timeouts and OnGameFocus shortens them. Native advertisements and analytics events
 * go straight to the SDK without a callback. Awake publishes the component, so Instance may be
 * used only after it has run.
 */
#include "sdk/VarnoSDKManager.h"

#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "sdk/facade/VRNSDKManager.h"

namespace hh {

using Varno::IVADType;
using Varno::NativeAdFrame;

namespace {

Ref<VarnoSDKManager>& TheInstance() {
    static Ref<VarnoSDKManager> instance;
    return instance;
}

// The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
NativeAdFrame WorldCorners(RectTransform& rectTransform) {
    rectTransform.SyncChain();
    const glm::mat4 toWorld = rectTransform.transform().localToWorldMatrix();
    const Rect r = rectTransform.rect();
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    NativeAdFrame frame;
    // The fourth component is 1 so that the matrix's translation applies; with 0 the corners would
    // lose the rectangle's position.
    for (int i = 0; i < 4; ++i)
        frame.worldCorners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.f, 1.f));
    return frame;
}

VRNSDKManager& Sdk() {
    return VRNSDKManager::Instance();
}

}  // namespace

VarnoSDKManager& VarnoSDKManager::Instance() {
    return *TheInstance();
}

void VarnoSDKManager::Awake() {
    TheInstance() = this;
}

void VarnoSDKManager::Start() {
    InitSdk();
}

void VarnoSDKManager::Update() {
    // The same game clock as in the Begin and OnForeground calls; deadlines are compared with it,
    // so all of them must use one clock.
    m_PendingAds.Tick(Time::timeAsDouble());
}

void VarnoSDKManager::InitSdk() {
    if (m_IsSdkInitialized)
        return;
    Sdk().InitSDK(
        IfAlive(this, [](VarnoSDKManager& manager) { manager.m_IsSdkInitialized = true; }));
    Sdk().SetGameFocusListener(IfAlive(
        this, [](VarnoSDKManager& manager, bool focused) { manager.OnGameFocus(focused); }));
    Sdk().SetLogEnable(true);
    bool debugMode = Sdk().IsDebugMode();
    Debug::Log(std::string("VarnoSDKManager IsDebugMode : ") + (debugMode ? "True" : "False"));
}

// Coming back leaves a waiting request one more second at most: asked at 100 s with a deadline of
// 130 s, a return at 110 s moves the deadline to 111 s. Losing focus changes nothing.
void VarnoSDKManager::OnGameFocus(bool focused) {
    if (focused)
        m_PendingAds.OnForeground(Time::timeAsDouble());
}

// The callbacks of the dropped requests never run, so nothing the game must still do may depend on
// them.
void VarnoSDKManager::DropPendingAds() {
    m_PendingAds.Drop();
}

// Rewarded advertisements. A publisher whose call throws has not shown anything.
void VarnoSDKManager::ShowRewarded(VRNRVPositionName placement, RewardResult onResult,
                                   ShowFailed onShowFailed) {
    const std::string name = VRNEnumName(placement);
    // Registered before the SDK is called, so that an answer given during the call already counts.
    // A rewarded request still waiting is replaced here, and its callbacks never run.
    PendingAds::RewardedAnswers answers = m_PendingAds.BeginRewarded(
        name, std::move(onResult), std::move(onShowFailed), Time::timeAsDouble());
    try {
        Sdk().ShowRewardAd(placement, answers.onResult, answers.onShowFailed, true);
    } catch (const std::exception& e) {
        Debug::LogError("The publisher failed to show the rewarded advertisement " + name + ": " +
                        e.what());
        // If the publisher had answered before it threw, that first answer stands and this one
        // only writes a log line.
        answers.onShowFailed();
    }
}

// This and the other rewarded methods differ only in placement. They share one slot, so a request
// from one replaces a request still waiting from another.
void VarnoSDKManager::OnShowShopSkinRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_ShopSkin, std::move(onResult), std::move(onShowFailed));
}

void VarnoSDKManager::OnShowShopSceneRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_ShopScene, std::move(onResult), std::move(onShowFailed));
}

void VarnoSDKManager::OnShowSuccessMoreRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_SuccessMore, std::move(onResult), std::move(onShowFailed));
}

void VarnoSDKManager::OnShowSuccessStarRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_SuccessStar, std::move(onResult), std::move(onShowFailed));
}

void VarnoSDKManager::OnShowLevelHunterRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_LevelHunter, std::move(onResult), std::move(onShowFailed));
}

void VarnoSDKManager::OnShowFailHunterRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_FailHunter, std::move(onResult), std::move(onShowFailed));
}

void VarnoSDKManager::OnShowRaceReviveRVAd(RewardResult onResult, ShowFailed onShowFailed) {
    ShowRewarded(VRNRVPositionName::RV_Revive, std::move(onResult), std::move(onShowFailed));
}

// Interstitials.
void VarnoSDKManager::ShowInterstitial(VRNIVAdPositionName placement, Continue onClosed) {
    // One continuation covers closing, failing and running out of time, so the game can go on from
    // onClosed in each case; only a dropped or replaced request skips it.
    const std::string name = VRNEnumName(placement);
    Continue closed =
        m_PendingAds.BeginInterstitial(name, std::move(onClosed), Time::timeAsDouble());
    try {
        Sdk().ShowInterstitialAd(placement, closed, IVADType::IV1);
    } catch (const std::exception& e) {
        Debug::LogError("The publisher failed to show the interstitial " + name + ": " + e.what());
        closed();
    }
}

void VarnoSDKManager::OnShowSuccessIVAd(Continue onClosed) {
    ShowInterstitial(VRNIVAdPositionName::IV_Success, std::move(onClosed));
}

void VarnoSDKManager::OnShowFailIVAd(Continue onClosed) {
    ShowInterstitial(VRNIVAdPositionName::IV_Fail, std::move(onClosed));
}

// Native advertisements.
void VarnoSDKManager::ShowNativeOver(const Ref<Image>& image) {
    RectTransform& rect = image->rectTransform();  // a missing frame aborts the request
    // On a screen-space canvas world space is screen pixels, so no camera is needed.
    Sdk().ShowNative(WorldCorners(rect), nullptr, "");
}

void VarnoSDKManager::OnShowLoseNativeAd() {
    ShowNativeOver(m_LoseNativeAdImg);
}

void VarnoSDKManager::OnShowHideSuccessNativeAd() {
    ShowNativeOver(m_HideSuccessNativeAdImg);
}

void VarnoSDKManager::OnShowSeekSuccessNativeAd() {
    ShowNativeOver(m_SeekSuccessNativeAdImg);
}

void VarnoSDKManager::OnShowRaceSuccessNativeAd() {
    ShowNativeOver(m_RaceSuccessNativeAdImg);
}

void VarnoSDKManager::OnShowRaceLoseNativeAd() {
    ShowNativeOver(m_RaceLoseNativeAdImg);
}

// DropPendingAds does not reach native advertisements; they are taken down by this call.
void VarnoSDKManager::RemoveNativeAd() {
    Sdk().RemoveNative();
}

// Analytics.
void VarnoSDKManager::OnLevelStart(int32_t level) {
    Sdk().LevelStart(level);
}

void VarnoSDKManager::OnLevelEnd(int32_t level, Varno::StageResult result) {
    Sdk().LevelEnd(level, result);
}

void VarnoSDKManager::OnButtonShowLogEvent(const std::string& placementName) {
    Sdk().LogEvent("RV_ButtonShow", "AD", placementName);
}

void VarnoSDKManager::OnSceneUnlockLogEvent(int32_t mapIndex) {
    Sdk().LogEvent("Scene_Unlock", "Type", SceneName(mapIndex));
}

void VarnoSDKManager::OnScenePlayTimeLogEvent(int32_t mapIndex) {
    Sdk().LogEvent("Scene_Playtime", "Type", SceneName(mapIndex));
}

// at() throws for an index without a name, in which case the calling method sends no event.
const std::string& VarnoSDKManager::SceneName(int32_t mapIndex) const {
    return m_SceneNames.at(mapIndex);
}

void VarnoSDKManager::OpenPolicyPop() {
    Sdk().OpenPolicyPop();
}

}  // namespace hh

HH_REGISTER_COMPONENT(hh::VarnoSDKManager);
