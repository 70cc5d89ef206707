/*
 * Carries the facade's calls down to the native bridge and prepares the way back for the answers.
 * The callbacks of interstitial and rewarded requests, and of the user-source, function-switch and
 * common listeners, go into VRNSDKCallback slots before the bridge is called; the init, focus and
 * reward-click callbacks are handed to the bridge itself. Online parameters depend on state kept
 * here: InitSDK copies the defaults into mDefaultDic, and each GetConfig call sends the matching
 * default along with its key. A parameter read before InitSDK therefore goes out with an empty,
 * zero or false default.
 */
#include "sdk/facade/VRNSDKNative.h"

#include <charconv>
#include <optional>

#include "platform/log/Debug.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/config/VRNUtils.h"
#include "sdk/facade/VRNParams.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/facade/VRNStringEvent.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidVRNCommonCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"
#include "sdk/native/VRNNativeInterface.h"

namespace hh::Varno {
namespace {

// A std::string rather than a character array, so that kTag + "literal" concatenates; two plain
// literals cannot be added.
const std::string kTag = "[VRNSDKNative] ";

VRNNativeInterface& Native() {
    return VRNNativeInterface::Instance();
}

// A whole decimal integer, white space around and a sign allowed; none otherwise.
std::optional<int64_t> ParseDecimal(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    // Empty or all-blank text stops here; otherwise first would be npos and the substr below would
    // throw.
    if (first == std::string_view::npos)
        return std::nullopt;
    // Cuts the white space off both ends: for " 42 " first is 1 and the last kept index is 2, so
    // the length is 2 and "42" remains.
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // from_chars reads a leading minus but refuses a plus, so the plus has to go first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Success needs both no error and every character used: "12a" stops at the "a" and gives none,
    // and a number too large for int64_t reports an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Turns a default's text into the number sent to the bridge, with 0 for empty text, text that is
// no number and values outside int32_t. Parsing in 64 bits first lets the range be tested before
// the cast: "3000000000" parses, exceeds 2147483647 and gives 0 instead of a wrapped value.
int32_t DefaultNumber(const std::string& text) {
    std::optional<int64_t> value = ParseDecimal(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(*value);
}

// Tries the text as a member name first and only then as a member's numeric value, so either form
// is understood. A number that belongs to no member falls through to None, as other unknown text
// does.
AppChannel ParseChannel(const std::string& text) {
    if (std::optional<AppChannel> named = VRNEnumFromName<AppChannel>(text))
        return *named;
    if (std::optional<int64_t> number = ParseDecimal(text)) {
        if (std::optional<AppChannel> valued = VRNEnumFromValue<AppChannel>(*number))
            return *valued;
    }
    return AppChannel::None;
}

}  // namespace

// Start-up and listeners.
void VRNSDKNative::InitSDK(std::function<void()> callback) {
    // The defaults are in place before the bridge starts, so a callback that reads a parameter
    // already finds them. Assigning by key makes a repeated fill overwrite entries instead of
    // adding to them.
    for (const auto& [key, value] : VRNParams::OnlineParamDic())
        mDefaultDic[key] = value;
    Native().Init(std::move(callback));
}

void VRNSDKNative::SetGameFocusListener(std::function<void(bool)> callback) {
    Native().SetGameFocusListener(std::move(callback));
}

void VRNSDKNative::SetRewardClickListener(std::function<void()> callback) {
    Native().SetRewardClickListener(std::move(callback));
}

AppChannel VRNSDKNative::GetChannel() {
    // Logged before any mapping, so the engine log shows the bridge's own text, "default"
    // included, and not the channel returned.
    Debug::Log("android back getchannel : " + Native().GetChannel());
    std::string text = Native().GetChannel();
    // Replaced by a member name so that ParseChannel can resolve it by its first route.
    if (text == "default")
        text = "AndroidRoot";
    return ParseChannel(text);
}

void VRNSDKNative::SetEngineSDKVersion(const std::string& version) {
    Native().SetEngineSDKVersion(version);
}

// Advertisements.
void VRNSDKNative::RemoveNativeAd() {
    Native().RemoveNativeAd();
}

bool VRNSDKNative::IsReadyNativeAd() {
    return Native().IsReadyNativeAd();
}

void VRNSDKNative::ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                                const std::string& placement) {
    Native().ShowNativeAd(frame, camera, placement);
}

void VRNSDKNative::ShowBanner(VRNBannerAlign align) {
    Native().showBannerAd(align);
}

void VRNSDKNative::HideBanner() {
    Native().hideBannerAd();
}

void VRNSDKNative::ShowInterstitialAd(const std::string& placement, std::function<void()> callback,
                                      IVADType type) {
    // Stored before the request goes out: the answer comes on another thread, and an early one
    // would otherwise find the slot empty or still holding the previous request's callback.
    VRNSDKCallback::mInterAdCallback.Set(std::move(callback));
    Native().showInterstitialAd(placement, type);
}

void VRNSDKNative::ShowRewardAd(const std::string& placement, std::function<void(bool)> onReward,
                                std::function<void()> onShowFailed) {
    // Both outcomes are set for every request, again ahead of the bridge call, so that neither
    // slot keeps a callback from an earlier request.
    VRNSDKCallback::mRewardCallback.Set(std::move(onReward));
    VRNSDKCallback::mRewardShowFailedCallback.Set(std::move(onShowFailed));
    Native().showRewardAd(placement, -1);
}

void VRNSDKNative::SetShowSDKToast(bool use) {
    Native().SetShowSDKToast(use);
}

bool VRNSDKNative::IsReadyRewardAd() {
    return Native().isRewardAdReady();
}

bool VRNSDKNative::IsReadyInterstitialAd() {
    return Native().isInterstitialAdReady();
}

// Analytics.
void VRNSDKNative::LogEvent(const std::string& name) {
    VRNDebugger::LogDebug(kTag + "logEvent : " + name);
    Native().onEvent(name);
}

void VRNSDKNative::LogEvent(const std::string& name, const std::string& key,
                            const std::string& value) {
    VRNDebugger::LogDebug(kTag + "logEvent : " + name + " , _key : " + key +
                          " , _value : " + value);
    Native().onEvent(name, key, value);
}

void VRNSDKNative::LogEvent(const std::string& name, const std::string& key01,
                            const std::string& value01, const std::string& key2,
                            const std::string& value02) {
    VRNDebugger::LogDebug(kTag + "logEvent : " + name + " , _key01 : " + key01 + " , _value01 : " +
                          value01 + " , _key2 : " + key2 + " , _value02 : " + value02);
    Native().onEvent(name, key01, value01, key2, value02);
}

void VRNSDKNative::LogEvent(const std::string& name, const StringMap& eventDic) {
    // Only the number of entries is written, not the entries themselves.
    VRNDebugger::LogDebug(kTag + "logEvent : " + name +
                          " , _eventDic.count : " + std::to_string(eventDic.size()));
    Native().onEvent(name, eventDic);
}

void VRNSDKNative::LevelStart(int32_t level) {
    // Goes through the text overload, which writes the debug line, so a numeric level is logged
    // once; level 7 is sent as "7".
    LevelStart(std::to_string(level));
}

void VRNSDKNative::LevelStart(const std::string& level) {
    VRNDebugger::LogDebug(kTag + "LevelStart _level : " + level);
    Native().LevelStart(level);
}

void VRNSDKNative::LevelEnd(int32_t level, StageResult result) {
    // Unlike LevelStart, this does not pass through the text overload; each LevelEnd writes its
    // own line, with the result labelled _stageResult here and _win there. The bridge gets the
    // level as text from both.
    VRNDebugger::LogDebug(kTag + "LevelEnd _level : " + std::to_string(level) +
                          " , _stageResult : " + VRNEnumName(result));
    Native().LevelEnd(std::to_string(level), result);
}

void VRNSDKNative::LevelEnd(const std::string& level, StageResult result) {
    VRNDebugger::LogDebug(kTag + "LevelEnd _level : " + level + " , _win : " + VRNEnumName(result));
    Native().LevelEnd(level, result);
}

void VRNSDKNative::LogRewardAdBtnShow(const std::string& placement) {
    VRNDebugger::LogDebug(kTag + "LogRewardAdBtnShow _pos : " + placement);
    // Sent as an ordinary event with one parameter: "ad_button_show" with "ad_position" set to the
    // placement. The names are string_view constants, which do not convert to std::string
    // implicitly, hence the explicit construction.
    Native().onEvent(std::string(VRNStringEvent::Event_Sort_VRNInner_ad_button_show),
                     std::string(VRNStringEvent::Event_Type_VRNInner_ad_position), placement);
}

void VRNSDKNative::LogTrackingEvent(TrackingEventType type) {
    VRNDebugger::LogDebug(kTag + "LogTrackingEvent _eventType : " + VRNEnumName(type));
    Native().LogTrackingEvent(type);
}

void VRNSDKNative::LogNoviceGuideFinish() {
    Native().LogNoviceGuideFinish();
}

// Online parameters.
std::string VRNSDKNative::DefaultText(const std::string& key) const {
    // find leaves the map as it is, which a const method needs; operator[] would insert an entry
    // for each unknown key.
    auto it = mDefaultDic.find(key);
    std::string text = it == mDefaultDic.end() ? std::string() : VRNValueText(it->second);
    Debug::Log("getConfigDefaultValue, _key : " + key + " , tDefault : " + text);
    return text;
}

std::string VRNSDKNative::GetConfigStr(const std::string& key) {
    // The default is worked out before the bridge is asked, so its line in the engine log comes
    // before the tempOnline line, whether or not the default ends up being used.
    std::string tempOnline = Native().GetConfigString(key, DefaultText(key));
    VRNDebugger::LogDebug(kTag + "tempOnline , _key : " + key + " , tempOnline : " + tempOnline);
    return tempOnline;
}

int32_t VRNSDKNative::GetConfigInt(const std::string& key) {
    // The default passes from value to text to number: text "5" asks with 5, while a missing key
    // or text that is no number asks with 0.
    int32_t tempInt = Native().GetConfigInt(key, DefaultNumber(DefaultText(key)));
    VRNDebugger::LogDebug(kTag + "GetConfigInt , _key : " + key +
                          " , tempInt : " + std::to_string(tempInt));
    return tempInt;
}

bool VRNSDKNative::GetConfigBool(const std::string& key) {
    // The default counts as true when its number is not zero: "1" and "2" give true; "0", a
    // missing key and text that is no number give false.
    bool tBoolValue = Native().GetConfigBool(key, DefaultNumber(DefaultText(key)) != 0);
    VRNDebugger::LogDebug(kTag + "GetConfigBool , _key : " + key +
                          " , tBoolValue : " + (tBoolValue ? "True" : "False"));
    return tBoolValue;
}

// Store, policies and pages.
void VRNSDKNative::Review() {
    VRNDebugger::LogDebug(kTag + "Review");
    Native().Review();
}

void VRNSDKNative::OpenPrivacyURL() {
    VRNDebugger::LogDebug(kTag + "OpenPrivacyURL");
    Native().OpenPrivacyURL();
}

void VRNSDKNative::OpenUserTermURL() {
    VRNDebugger::LogDebug(kTag + "OpenUserTermURL");
    Native().OpenUserTermURL();
}

void VRNSDKNative::OpenPolicyPop() {
    VRNDebugger::LogDebug(kTag + "OpenPolicyPop");
    Native().OpenPolicyPop();
}

void VRNSDKNative::OpenMoreGame() {
    VRNDebugger::LogDebug(kTag + "OpenMoreGame");
    Native().OpenMoreGame();
}

void VRNSDKNative::OpenUrlByBrowser(const std::string& url) {
    // The URL is left out of the debug line, unlike the arguments of the event and level calls.
    VRNDebugger::LogDebug(kTag + "OpenUrlByBrowser");
    VRNUtils::OpenBrowserUrl(url);
}

// Everything else forwards as it is.
void VRNSDKNative::Toast(const std::string& text) {
    Native().toast(text);
}

void VRNSDKNative::Shake(int32_t type, float intensity) {
    Native().shake(type, intensity);
}

void VRNSDKNative::SetUserSourceListener(std::function<void(bool, std::string)> callback) {
    // The callback is registered before the receiver is handed over, so a prompt answer finds it.
    // The overload taking three arguments does the same with the receiver class that goes with the
    // campaign name; callback signature and receiver have to be changed together.
    VRNSDKCallback::SetVRNUserSourceCallback(std::move(callback));
    Native().SetUserSourceCallback(std::make_shared<AndroidVRNUserSourceCalllback>());
}

void VRNSDKNative::SetUserSourceListener(
    std::function<void(bool, std::string, std::string)> callback) {
    VRNSDKCallback::SetVRNUserSourceCallback(std::move(callback));
    Native().SetUserSourceCallback(
        std::make_shared<AndroidVRNUserSourceCalllbackWithCampaignName>());
}

void VRNSDKNative::SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                             std::function<void(FunctionType, bool)> callback) {
    // The receiver holds no callback of its own and reads the shared slot when a switch arrives,
    // so the slot must be filled first.
    VRNSDKCallback::SetFunctionSwitchCalllback(std::move(callback));
    Native().SetFunctionSwitchCalllback(keys, std::make_shared<AndroidFunctionSwitchCalllback>());
}

void VRNSDKNative::SetVRNCommonCallback(
    std::function<void(CommonCallbackCode, std::string)> callback) {
    // Same order as the other listeners: callback first, then the receiver that can trigger it.
    VRNSDKCallback::SetVRNCommonCallback(std::move(callback));
    Native().SetSDKCommonCallback(std::make_shared<AndroidVRNCommonCalllback>());
}

void VRNSDKNative::SetLogEnable(bool enable) {
    Native().SetLogEnable(enable);
}

void VRNSDKNative::ShareTxt(const std::string& text) {
    Native().ShareTxt(text);
}

bool VRNSDKNative::showPictureCross() {
    return Native().showPictureCross();
}

void VRNSDKNative::removePictureCross() {
    Native().removePictureCross();
}

bool VRNSDKNative::showMoreGameIcon() {
    return Native().showMoreGameIcon();
}

void VRNSDKNative::removeMoreGameIcon() {
    Native().removeMoreGameIcon();
}

void VRNSDKNative::RegistAPNS() {
    Native().RegistAPNS();
}

void VRNSDKNative::RegistNotification(const std::string& id, const std::string& body,
                                      const std::string& fireDate, int32_t badge,
                                      const std::string& title, const std::string& subtitle) {
    Native().RegistNotification(id, body, fireDate, badge, title, subtitle);
}

void VRNSDKNative::RemoveAllNotifications() {
    Native().RemoveAllNotifications();
}

void VRNSDKNative::RemoveNotification(const std::string& id) {
    Native().RemoveNotification(id);
}

bool VRNSDKNative::IsDebugMode() {
    return Native().IsDebugMode();
}

void VRNSDKNative::SetSegment(SegmentType type) {
    Native().SetSegment(type);
}

}  // namespace hh::Varno
