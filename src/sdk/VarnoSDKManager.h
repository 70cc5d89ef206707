#pragma once
// VarnoSDKManager: the game's only door to the publisher SDK. One operation per game situation
// (show the multiplier advertisement, report a level start, log that a rewarded button is on
// screen); each becomes one call of the SDK facade with the right placement and event names.
// It also starts the SDK once at launch and owns the frames in which the result panels show
// native advertisements.
//
// Every callback handed in comes back later on the main thread. A rewarded request ends in
// exactly one call: the result callback (true when the reward was earned, false when the
// advertisement was closed early) or the show-failed callback. An interstitial always ends in
// its callback, also when it could not be shown. That holds whatever the publisher does: a
// request that gets no answer in time, or none soon after the game is back in the foreground,
// counts as not shown, and answers after the first do nothing (see PendingAds). Main thread
// only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "sdk/PendingAds.h"
#include "sdk/facade/VRNEnums.h"

namespace hh {

class VarnoSDKManager : public Component {
public:
    using RewardResult = std::function<void(bool rewarded)>;
    using ShowFailed = std::function<void()>;
    using Continue = std::function<void()>;

    // The one instance, set when it wakes. Throws MissingReference when there is none.
    static VarnoSDKManager& Instance();

    // Starts the SDK unless it already reported that it is ready. Runs before the first frame.
    void InitSdk();
    bool isSdkInitialized() const { return m_IsSdkInitialized; }

    // Rewarded advertisements, one per placement.
    void OnShowShopSkinRVAd(RewardResult onResult, ShowFailed onShowFailed);
    void OnShowShopSceneRVAd(RewardResult onResult, ShowFailed onShowFailed);
    void OnShowSuccessMoreRVAd(RewardResult onResult, ShowFailed onShowFailed);
    void OnShowSuccessStarRVAd(RewardResult onResult, ShowFailed onShowFailed);
    void OnShowLevelHunterRVAd(RewardResult onResult, ShowFailed onShowFailed);
    void OnShowFailHunterRVAd(RewardResult onResult, ShowFailed onShowFailed);
    void OnShowRaceReviveRVAd(RewardResult onResult, ShowFailed onShowFailed);

    // Interstitials.
    void OnShowSuccessIVAd(Continue onClosed);
    void OnShowFailIVAd(Continue onClosed);

    // Native advertisements over the result panels' frames (images on a screen-space canvas),
    // until RemoveNativeAd. A frame that is not set aborts the request with MissingReference.
    void OnShowLoseNativeAd();
    void OnShowHideSuccessNativeAd();
    void OnShowSeekSuccessNativeAd();
    void OnShowRaceSuccessNativeAd();
    void OnShowRaceLoseNativeAd();
    void RemoveNativeAd();

    // The screen that asked for the advertisements still waiting is gone (the player left the
    // result): they end with no outcome, and their answers, when they come, only write a line.
    void DropPendingAds();
    // The game came back to the foreground: the advertisement's own screen has closed, so a
    // request still waiting gets its answer soon or counts as not shown.
    void OnGameFocus(bool focused);
    bool IsWaitingForAd() const { return m_PendingAds.IsWaiting(); }

    // Analytics.
    void OnLevelStart(int32_t level);
    void OnLevelEnd(int32_t level, Varno::StageResult result);
    void OnButtonShowLogEvent(const std::string& placementName);
    // mapIndex 0..3; any other index throws std::out_of_range.
    void OnSceneUnlockLogEvent(int32_t mapIndex);
    void OnScenePlayTimeLogEvent(int32_t mapIndex);

    // The privacy-policy pop-up (a button in the scene).
    void OpenPolicyPop();

    static void Reflect(auto& r) {
        r.Field("m_LoseNativeAdImg", &VarnoSDKManager::m_LoseNativeAdImg);
        r.Field("m_HideSuccessNativeAdImg", &VarnoSDKManager::m_HideSuccessNativeAdImg);
        r.Field("m_SeekSuccessNativeAdImg", &VarnoSDKManager::m_SeekSuccessNativeAdImg);
        r.Field("m_RaceSuccessNativeAdImg", &VarnoSDKManager::m_RaceSuccessNativeAdImg);
        r.Field("m_RaceLoseNativeAdImg", &VarnoSDKManager::m_RaceLoseNativeAdImg);
        r.Method("OpenPolicyPop", &VarnoSDKManager::OpenPolicyPop);
    }

    // Frames of the native advertisements: the images on the panels (scene data).
    Ref<Image> m_LoseNativeAdImg;
    Ref<Image> m_HideSuccessNativeAdImg;
    Ref<Image> m_SeekSuccessNativeAdImg;
    Ref<Image> m_RaceSuccessNativeAdImg;
    Ref<Image> m_RaceLoseNativeAdImg;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowRewarded(VRNRVPositionName placement, RewardResult onResult, ShowFailed onShowFailed);
    void ShowInterstitial(VRNIVAdPositionName placement, Continue onClosed);
    void ShowNativeOver(const Ref<Image>& image);
    const std::string& SceneName(int32_t mapIndex) const;

    // Analytics name of each map (map index as in the map shop).
    const std::map<int32_t, std::string> m_SceneNames = {
        {0, "Home"}, {1, "School"}, {2, "Office"}, {3, "Stage"}};
    bool m_IsSdkInitialized = false;
    PendingAds m_PendingAds;
};

}  // namespace hh
