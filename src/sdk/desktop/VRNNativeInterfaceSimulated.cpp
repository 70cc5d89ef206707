// The simulated publisher keeps two records apart: Calls() is what the Java side would have
// received, argument for argument, and the event log holds the game-level story of the run
// (analytics and advertisements) in the stable form the bot and the end-to-end tests read.

#include "sdk/desktop/VRNNativeInterfaceSimulated.h"

#include <charconv>
#include <stdexcept>
#include <thread>

#include "platform/log/EventLog.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/native/AndroidBannerADVRNAdCallback.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidInterADVRNAdCallback.h"
#include "sdk/native/AndroidProxyCallback.h"
#include "sdk/native/AndroidRewardADVRNAdCallback.h"
#include "sdk/native/AndroidVRNCommonCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"
#include "sdk/native/Loom.h"
#include "sdk/native/VRNNativeArguments.h"

namespace hh::Varno {
namespace {

std::string JavaBool(bool b) {
    return b ? "true" : "false";
}

// to_chars without a precision writes the shortest text that reads back as the same float,
// whatever the locale: 12.5f gives "12.5" and 100.0f gives "100". It adds no terminating zero, so
// result.ptr marks the end of the text.
std::string Number(float f) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, result.ptr);
}

template <class E>
std::string Value(E e) {
    return std::to_string(static_cast<int32_t>(e));
}

// Answers are queued to the main thread through Loom, whose dispatcher must be created there.
void EnsureDispatcher() {
    // Current() is called only for its side effect. Callers do this before Post, while still on
    // their own thread, because the answer itself may run on another one.
    if (Scene::TryCurrent() != nullptr)
        Loom::Current();
}

}  // namespace

VRNNativeInterfaceSimulated::VRNNativeInterfaceSimulated()
    : VRNNativeInterfaceSimulated(Settings{}) {}

// The answer mode is fixed here for the object's lifetime. threaded is looked at first, so
// threaded = false gives Stepped even with gated = true. settings_ is declared before answers_ and
// is therefore already filled when the mode is chosen; the settings parameter has been moved from
// by then.
VRNNativeInterfaceSimulated::VRNNativeInterfaceSimulated(Settings settings)
    : settings_(std::move(settings)),
      answers_(!settings_.threaded ? SimulatedAnswerQueue::Mode::Stepped
               : settings_.gated   ? SimulatedAnswerQueue::Mode::Gated
                                   : SimulatedAnswerQueue::Mode::Threaded) {}

VRNNativeInterfaceSimulated::~VRNNativeInterfaceSimulated() = default;

void VRNNativeInterfaceSimulated::SetAdOverlay(AdOverlayHook hook, double seconds) {
    overlayHook_ = std::move(hook);
    // Without a hook the duration drops to zero, whatever the caller passed.
    overlaySeconds_ = overlayHook_ ? seconds : 0.0;
}

void VRNNativeInterfaceSimulated::SetOnlineParam(const std::string& key, const std::string& value) {
    onlineParams_[key] = value;
}

void VRNNativeInterfaceSimulated::SetFunctionSwitch(FunctionType type, bool on) {
    functionSwitches_[type] = on;
}

void VRNNativeInterfaceSimulated::SendFocus(bool focused) {
    // The proxy exists only after Init; a focus change before that is dropped, not kept for later.
    if (!initProxy_)
        return;
    EnsureDispatcher();
    // The answer holds its own shared_ptr, so the proxy lives until the answer has run, even if
    // another Init replaces initProxy_ meanwhile.
    answers_.Post([proxy = initProxy_, focused] {
        if (focused)
            proxy->onResume();
        else
            proxy->onPause();
    });
}

void VRNNativeInterfaceSimulated::Record(std::string call) {
    calls_.push_back(std::move(call));
}

double VRNNativeInterfaceSimulated::StartOverlay(const std::string& kind,
                                                 const std::string& placement) {
    // Zero means that the answer is queued without a delay. With a hook, the hook has already
    // returned before the caller queues the answer.
    if (!overlayHook_)
        return 0.0;
    overlayHook_(AdShow{kind, placement, overlaySeconds_});
    return overlaySeconds_;
}

// Both rewarded and video readiness come from here. Only the Unavailable outcome gives false; the
// fault setting plays no part.
bool VRNNativeInterfaceSimulated::RewardedAvailable() const {
    return settings_.rewardedOutcome != SimulatedAdOutcome::Unavailable;
}

// Initialisation: the same order as the Android bridge, then the SDK reports success.
void VRNNativeInterfaceSimulated::Init(std::function<void()> callback) {
    // This runs first so that a common proxy it registers through SetSDKCommonCallback is already
    // in commonProxy_ when the answer below captures it.
    InitVersionAndProxies(std::move(callback));
    Record("init");
    initProxy_ = std::make_shared<AndroidProxyCallback>();
    EnsureDispatcher();
    // Both calls sit in one answer, so success is reported before the online parameter code and no
    // other answer comes between them. commonProxy_ is copied now: a proxy set after this point is
    // not called by this answer.
    answers_.Post([proxy = initProxy_, common = commonProxy_] {
        proxy->onInitSuccess();
        if (common)
            common->onCall(static_cast<int32_t>(CommonCallbackCode::FirebaseOnlineParamGet_Succ),
                           "");
    });
    VRNDebugger::LogDebug("init ----- 02");
}

std::string VRNNativeInterfaceSimulated::GetChannel() {
    Record("getChannel");
    return settings_.channel;
}

void VRNNativeInterfaceSimulated::SetEngineSDKVersion(const std::string& version) {
    Record("setEngineSDKVersion EngineSDK " + version);
}

// Native advertisements.
void VRNNativeInterfaceSimulated::RemoveNativeAd() {
    Record("hideNative");
    nativeShowing_ = false;
    EventLog::Write("ad native hide");
}

bool VRNNativeInterfaceSimulated::IsReadyNativeAd() {
    Record("isNativeReady");
    return true;
}

void VRNNativeInterfaceSimulated::ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                                               const std::string& placement) {
    // The rectangle is worked out once, and the recorded call and the kept frame both use it, so
    // the two agree.
    NativeAdScreenRect rect = VRNNativeArguments::NativeAdRect(frame, camera, Screen::height());
    Record("showNative " + placement + " " + Number(rect.x) + " " + Number(rect.y) + " " +
           Number(rect.width) + " " + Number(rect.height));
    // Frames accumulate over the whole run, one per show. RemoveNativeAd clears the showing flag
    // but leaves this list as it is.
    nativeFrames_.push_back({placement, rect});
    nativeShowing_ = true;
    EventLog::Write("ad native show");
}

// Banners.
void VRNNativeInterfaceSimulated::showBannerAd(VRNBannerAlign align) {
    // Banner calls are recorded and nothing more: they queue no answer and write no line to the
    // event log.
    Record("showBannerAd " + std::to_string(VRNNativeArguments::BannerAlignValue(align)));
}

void VRNNativeInterfaceSimulated::hideBannerAd() {
    Record("hideBannerAd");
}

// Interstitials and videos: shown, then closed.
void VRNNativeInterfaceSimulated::showInterstitialAd() {
    Record("showInterstitialAd");
    EventLog::Write("ad interstitial closed");
    AnswerInterstitial(interstitialProxy_, "interstitial", "");
}

void VRNNativeInterfaceSimulated::showInterstitialAd(const std::string& placement, IVADType type) {
    Record("showInterstitialAd " + placement + " " + Value(type));
    // The last word is "closed" without a fault and the fault's name otherwise, so the log tells a
    // misbehaving run from a normal one.
    EventLog::Write("ad interstitial " + placement + " " +
                    std::string(settings_.fault == SimulatedFault::None
                                    ? "closed"
                                    : SimulatedFaultName(settings_.fault)));
    // This comes last because it throws under the Throws fault; the call and its event line are
    // then already written.
    AnswerInterstitial(interstitialProxy_, "interstitial", placement);
}

void VRNNativeInterfaceSimulated::showVideoAd(const std::string& placement, int32_t itemCount) {
    Record("showVideoAd " + placement + " " + std::to_string(itemCount));
    EventLog::Write("ad video " + placement + " closed");
    AnswerInterstitial(videoProxy_, "video", placement);
}

// Interstitials and videos share this path. The proxy argument decides who hears the answer, while
// kind only labels the overlay and the warning.
void VRNNativeInterfaceSimulated::AnswerInterstitial(
    const std::shared_ptr<AndroidInterADVRNAdCallback>& proxy, const std::string& kind,
    const std::string& placement) {
    if (!proxy) {
        VRNDebugger::LogWarning("simulated publisher: no " + kind + " callback, Init first");
        return;
    }
    EnsureDispatcher();
    // A fault replaces the normal answer altogether: no overlay starts, and whatever PostFaulty
    // queues has no delay.
    if (settings_.fault != SimulatedFault::None) {
        PostFaulty(
            "showInterstitialAd", [proxy] { proxy->onClosed(); },
            [proxy] {
                proxy->onShowFail(static_cast<int32_t>(AdShowFailCodeType::AdShowFailReal),
                                  "AdShowFailReal");
            });
        return;
    }
    double seconds = StartOverlay(kind, placement);
    // onShow is sent together with onClosed after the wait, not when the overlay appears. With a 3
    // second overlay in threaded mode, both follow about 3 seconds after the request.
    answers_.Post(
        [proxy] {
            proxy->onShow();
            proxy->onClosed();
        },
        seconds);
}

// Rewarded advertisements: the outcome setting decides how they end.
void VRNNativeInterfaceSimulated::showRewardAd(const std::string& placement, int32_t itemCount) {
    Record("showRewardAd " + placement + " " + std::to_string(itemCount));
    AnswerRewarded(placement);
}

void VRNNativeInterfaceSimulated::showRewardAd(const std::string& placement, int32_t itemCount,
                                               const StringMap& extra) {
    // The extra pairs only lengthen the recorded call, as in "showRewardAd P 1 k=v"; the answer is
    // the same as without them.
    std::string call = "showRewardAd " + placement + " " + std::to_string(itemCount);
    for (const auto& [key, value] : extra)
        call += " " + key + "=" + value;
    Record(call);
    AnswerRewarded(placement);
}

void VRNNativeInterfaceSimulated::SetShowSDKToast(bool use) {
    Record("setShowSDKRewardTips " + JavaBool(use));
    // Read while a request is being handled, so a change affects later requests and not an answer
    // already queued.
    showSdkToast_ = use;
}

void VRNNativeInterfaceSimulated::AnswerRewarded(const std::string& placement) {
    // The outcome is read once at request time. A later SetRewardedOutcome does not alter this
    // request's answer.
    SimulatedAdOutcome outcome = settings_.rewardedOutcome;
    EventLog::Write("ad rewarded " + placement + " " +
                    std::string(settings_.fault == SimulatedFault::None
                                    ? SimulatedAdOutcomeName(outcome)
                                    : SimulatedFaultName(settings_.fault)));
    // The check follows the event line on purpose of order: a request made before a callback is
    // registered still shows in the log, but gets no answer.
    if (!rewardProxy_) {
        VRNDebugger::LogWarning("simulated publisher: no rewarded callback, Init first");
        return;
    }
    EnsureDispatcher();
    // The fault wins over the outcome. With Unavailable and Both, for example, the game hears an
    // earned reward first and then AdIsNotReady.
    if (settings_.fault != SimulatedFault::None) {
        PostFaulty(
            "showRewardAd", [proxy = rewardProxy_] { proxy->onReward("", 0, true); },
            [proxy = rewardProxy_] {
                proxy->onShowFail(static_cast<int32_t>(AdShowFailCodeType::AdIsNotReady),
                                  "AdIsNotReady");
            });
        return;
    }
    // Nothing plays in this case, so there is no overlay, no onShow and no onClosed; the failure
    // is the whole answer and is queued without a delay.
    if (outcome == SimulatedAdOutcome::Unavailable) {
        if (showSdkToast_)
            ShowToast(kNoAdToast);
        answers_.Post([proxy = rewardProxy_] {
            proxy->onShowFail(static_cast<int32_t>(AdShowFailCodeType::AdIsNotReady),
                              "AdIsNotReady");
        });
        return;
    }
    // An outcome that is neither Earned nor Unavailable still counts as a shown advertisement and
    // takes the path below with earned = false.
    bool earned = outcome == SimulatedAdOutcome::Earned;
    double seconds = StartOverlay("rewarded", placement);
    // The publisher tells the player why no reward came; the game keeps its own flow.
    if (!earned && showSdkToast_)
        ShowToast(kClosedEarlyToast);
    // onReward is sent even when nothing was earned, with false as its last argument, and it comes
    // before onClosed. Code that listens must look at the flag instead of taking the call itself
    // as a reward.
    answers_.Post(
        [proxy = rewardProxy_, earned] {
            proxy->onShow();
            proxy->onReward("", 0, earned);
            proxy->onClosed();
        },
        seconds);
}

// first is the answer of an advertisement that ran, second the show failure. Callers must handle
// SimulatedFault::None themselves, since it queues nothing here.
bool VRNNativeInterfaceSimulated::PostFaulty(const char* call, std::function<void()> first,
                                             std::function<void()> second) {
    switch (settings_.fault) {
        case SimulatedFault::None:
        case SimulatedFault::Never:
            return false;
        case SimulatedFault::Throws:
            // Thrown straight to the code that asked for the advertisement, on its own thread,
            // with nothing queued.
            throw std::runtime_error(std::string(call) + " failed in the SDK");
        case SimulatedFault::Both:
            // The functions are copied into the answer because the parameters are gone by the time
            // it runs. One answer makes both calls, which fixes their order.
            answers_.Post([first, second] {
                first();
                second();
            });
            return true;
        case SimulatedFault::BothFailFirst:
            answers_.Post([first, second] {
                second();
                first();
            });
            return true;
        case SimulatedFault::TwoThreads:
            // The failure runs on a second thread while this one runs the other answer, so either
            // may come first. The join keeps the answer from ending before both are done; without
            // it, destroying a joinable std::thread would end the program.
            answers_.Post([first, second] {
                std::thread other(second);
                first();
                other.join();
            });
            return true;
    }
    return false;
}

// Skips the outcome and fault settings, the call record and the event log, and starts no overlay.
// Nothing is sent while no rewarded proxy is registered.
void VRNNativeInterfaceSimulated::SendReward(bool earned) {
    if (rewardProxy_)
        answers_.Post([proxy = rewardProxy_, earned] { proxy->onReward("", 0, earned); });
}

void VRNNativeInterfaceSimulated::SendRewardShowFail() {
    if (rewardProxy_)
        answers_.Post([proxy = rewardProxy_] {
            proxy->onShowFail(static_cast<int32_t>(AdShowFailCodeType::AdIsNotReady),
                              "AdIsNotReady");
        });
}

// Reaches the interstitial proxy only; a video callback is not told.
void VRNNativeInterfaceSimulated::SendInterstitialClosed() {
    if (interstitialProxy_)
        answers_.Post([proxy = interstitialProxy_] { proxy->onClosed(); });
}

void VRNNativeInterfaceSimulated::ShowToast(const std::string& text) {
    // The words go to the debug log whether or not a hook is set. Calls() gets no entry from here,
    // so callers record their own.
    VRNDebugger::LogDebug("simulated publisher toast: " + text);
    if (toastHook_)
        toastHook_(text);
}

// Readiness.
bool VRNNativeInterfaceSimulated::isBannerAdReady() {
    Record("isBannerAdReady");
    return true;
}

bool VRNNativeInterfaceSimulated::isInterstitialAdReady() {
    Record("isInterstitialAdReady");
    return true;
}

bool VRNNativeInterfaceSimulated::isRewardAdReady() {
    Record("isRewardAdReady");
    return RewardedAvailable();
}

bool VRNNativeInterfaceSimulated::isVideoAdReady() {
    Record("isVideoAdReady");
    return RewardedAvailable();
}

// Proxies the Java side keeps.
void VRNNativeInterfaceSimulated::SetBannerAdCallback(
    std::shared_ptr<AndroidBannerADVRNAdCallback> proxy) {
    Record("setBannerAdCallback");
    bannerProxy_ = std::move(proxy);
}

void VRNNativeInterfaceSimulated::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADVRNAdCallback> proxy) {
    Record("setInterstitalAdCallback");
    // A new proxy replaces the old one for later requests. Answers already queued hold their own
    // copy and still go to the old one.
    interstitialProxy_ = std::move(proxy);
}

void VRNNativeInterfaceSimulated::SetRewardAdCallback(
    std::shared_ptr<AndroidRewardADVRNAdCallback> proxy) {
    Record("setRewardAdCallback");
    rewardProxy_ = std::move(proxy);
}

void VRNNativeInterfaceSimulated::setVideoAdCallback(
    std::shared_ptr<AndroidInterADVRNAdCallback> proxy) {
    Record("setVideoAdCallback");
    videoProxy_ = std::move(proxy);
}

void VRNNativeInterfaceSimulated::SetSDKCommonCallback(
    std::shared_ptr<AndroidVRNCommonCalllback> proxy) {
    Record("setVrnCallback");
    commonProxy_ = std::move(proxy);
}

void VRNNativeInterfaceSimulated::SetUserSourceCallback(
    std::shared_ptr<AndroidVRNUserSourceCalllback> proxy) {
    Record("getUserSource");
    // The proxy is not stored in a member; the queued answer owns it until it has run. It must not
    // be null, because the answer calls it unchecked.
    answers_.Post([proxy = std::move(proxy)] { proxy->onResult(true, "organic"); });
}

void VRNNativeInterfaceSimulated::SetUserSourceCallback(
    std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName> proxy) {
    // The recorded name is the same as in the other overload, so Calls() does not show which of
    // the two was used.
    Record("getUserSource");
    answers_.Post([proxy = std::move(proxy)] { proxy->onResult(true, "organic", ""); });
}

void VRNNativeInterfaceSimulated::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& keys, std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) {
    Record("setGameSwitchListener " + VRNNativeArguments::FunctionKeysText(keys));
    // Each listed key gets its own answer, queued in list order; a key listed twice is answered
    // twice, and an empty list gets none.
    for (FunctionType key : keys) {
        // The state is read at request time, so a later SetFunctionSwitch does not change a queued
        // answer. Testing contains first matters, as at() throws for a switch that was never set.
        bool on = functionSwitches_.contains(key) && functionSwitches_.at(key);
        answers_.Post(
            [proxy, name = VRNEnumName(key), on] { proxy->onFunctionSwitchResult(name, on); });
    }
}

void VRNNativeInterfaceSimulated::loadInterstitialAD() {
    // Loading changes no state: the readiness calls give the same result with or without it.
    Record("loadInterstitialAD");
}

void VRNNativeInterfaceSimulated::loadRewardAD() {
    Record("loadRewardAD");
}

void VRNNativeInterfaceSimulated::loadVideoAD() {
    Record("loadVideoAD");
}

}  // namespace hh::Varno
