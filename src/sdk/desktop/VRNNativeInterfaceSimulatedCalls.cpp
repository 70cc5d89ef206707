// VRNNativeInterfaceSimulated, continued: analytics, online parameters and the calls that the
// simulated publisher only records.

#include <charconv>
#include <optional>

#include "platform/log/EventLog.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "sdk/native/VRNNativeArguments.h"

namespace hh::Varno {
namespace {

std::string JavaBool(bool b) {
    return b ? "true" : "false";
}

// Capitalised for the debug log line, whereas JavaBool gives the lower-case form used in recorded
// calls.
std::string CsBool(bool b) {
    return b ? "True" : "False";
}

// The whole text must be a decimal number that fits int32_t: "12" and "-3" parse, while "12a",
// "+5", " 7", "3000000000" and an empty text give nullopt.
std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "12a"
    // would pass as 12 without the comparison with the end.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

// Analytics: recorded and written to the event log.
void VRNNativeInterfaceSimulated::onEvent(const std::string& name) {
    Record("onEvent " + name);
    EventLog::Write("analytics event " + name);
}

void VRNNativeInterfaceSimulated::onEvent(const std::string& name, const std::string& key,
                                          const std::string& value) {
    // The two records differ in form: for name n, key k and value v the call reads "onEvent n k
    // v", and the log line "analytics event n k=v". Tests that compare text depend on both.
    Record("onEvent " + name + " " + key + " " + value);
    EventLog::Write("analytics event " + name + " " + key + "=" + value);
}

void VRNNativeInterfaceSimulated::onEvent(const std::string& name, const std::string& key1,
                                          const std::string& value1, const std::string& key2,
                                          const std::string& value2) {
    Record("onEvent " + name + " " + key1 + " " + value1 + " " + key2 + " " + value2);
    EventLog::Write("analytics event " + name + " " + key1 + "=" + value1 + " " + key2 + "=" +
                    value2);
}

void VRNNativeInterfaceSimulated::onEvent(const std::string& name, const StringMap& values) {
    std::string pairs;
    // Each pair brings its own leading space, so an empty map leaves just the name with no
    // trailing space. Unlike the overloads with separate keys, the recorded call uses key=value
    // here too.
    for (const auto& [key, value] : values)
        pairs += " " + key + "=" + value;
    Record("onEvent " + name + pairs);
    EventLog::Write("analytics event " + name + pairs);
}

void VRNNativeInterfaceSimulated::LevelStart(const std::string& level) {
    // Level "3" is recorded as "levelStart 3" and logged as "analytics levelStart 3".
    Record("levelStart " + level);
    EventLog::Write("analytics levelStart " + level);
}

void VRNNativeInterfaceSimulated::LevelEnd(const std::string& level, StageResult result) {
    // The recorded call carries the result as a number, the event log as its name. Renumbering the
    // enumeration would therefore change Calls() but not the log.
    Record("levelEnd " + level + " " + std::to_string(static_cast<int32_t>(result)));
    EventLog::Write("analytics levelEnd " + level + " " + VRNEnumName(result));
}

void VRNNativeInterfaceSimulated::LogTrackingEvent(TrackingEventType type) {
    // Goes into the recorded calls only; the event log gets no line for it.
    Record("LogTrackingEvent " + std::to_string(static_cast<int32_t>(type)));
}

// Online parameters: the publisher's value when one is set, else the default sent along.
int32_t VRNNativeInterfaceSimulated::GetConfigInt(const std::string& key, int32_t defaultValue) {
    VRNDebugger::LogDebug("int _key : " + key + " , _default : " + std::to_string(defaultValue));
    // The request is recorded with the default that was sent, before the lookup, so Calls() does
    // not tell which value was returned.
    Record("getConfigInt " + key + " " + std::to_string(defaultValue));
    auto it = onlineParams_.find(key);
    if (it == onlineParams_.end())
        return defaultValue;
    // A set value that is not a whole int32_t counts as missing: "12a" with a default of 5 answers
    // 5.
    return ParseInt(it->second).value_or(defaultValue);
}

std::string VRNNativeInterfaceSimulated::GetConfigString(const std::string& key,
                                                         const std::string& defaultValue) {
    VRNDebugger::LogDebug("string _key : " + key + " , _default : " + defaultValue);
    Record("getConfigString " + key + " " + defaultValue);
    auto it = onlineParams_.find(key);
    // Only a key that was never set gives the default; a value set to an empty text is returned as
    // it is.
    return it == onlineParams_.end() ? defaultValue : it->second;
}

bool VRNNativeInterfaceSimulated::GetConfigBool(const std::string& key, bool defaultValue) {
    VRNDebugger::LogDebug("bool _key : " + key + " , _default : " + CsBool(defaultValue));
    Record("getConfigBool " + key + " " + JavaBool(defaultValue));
    auto it = onlineParams_.find(key);
    if (it == onlineParams_.end())
        return defaultValue;
    // A set value with any other spelling means false and does not fall back to the default,
    // unlike GetConfigInt. With a default of true, "yes" or "TRUE" still answers false.
    return it->second == "true" || it->second == "True" || it->second == "1";
}

bool VRNNativeInterfaceSimulated::IsDebugMode() {
    Record("isDebugMode");
    // Comes from the settings given at construction; the class has no setter for it.
    return settings_.debugMode;
}

void VRNNativeInterfaceSimulated::SetLogEnable(bool enable) {
    // The flag is not kept, so it does not affect the debug lines written by this class.
    Record("setEnableLog " + JavaBool(enable));
}

// Store pages, policies, shaking, sharing, notifications: recorded only (the privacy dialog
// also says in a toast where it would open).
void VRNNativeInterfaceSimulated::Review() {
    Record("review");
}

void VRNNativeInterfaceSimulated::OpenPrivacyURL() {
    Record("openPrivacy");
}

void VRNNativeInterfaceSimulated::OpenUserTermURL() {
    Record("openAgreement");
}

void VRNNativeInterfaceSimulated::OpenPolicyPop() {
    Record("openPrivacyDialog");
    // On a phone the publisher's privacy dialog opens; here the player is told so.
    ShowToast("Privacy policy\nOn a phone the publisher's privacy dialog opens here");
}

void VRNNativeInterfaceSimulated::OpenMoreGame() {
    Record("moreGames");
}

void VRNNativeInterfaceSimulated::SetSegment(SegmentType type) {
    // Recorded by name, where LogTrackingEvent records a number.
    Record("setSegment " + VRNEnumName(type));
}

void VRNNativeInterfaceSimulated::shake(int32_t type, float intensity) {
    // ShakeValue turns type and intensity into one number, and only that number is recorded; the
    // two inputs cannot be read from Calls() separately.
    Record("shake " + std::to_string(VRNNativeArguments::ShakeValue(type, intensity)));
}

void VRNNativeInterfaceSimulated::cancelShake() {
    Record("cancelShake");
}

void VRNNativeInterfaceSimulated::dialogTips(const std::string& title, const std::string& content) {
    // Only the title is recorded. The content reaches the toast and its debug line, so a test that
    // needs it has to look there.
    Record("dialogTips " + title);
    // The line break is added only when there is content, so a title alone does not end in an
    // empty second line.
    ShowToast(content.empty() ? title : title + "\n" + content);
}

void VRNNativeInterfaceSimulated::openUrlBrowser(const std::string& url) {
    Record("openUrlBrowser " + url);
}

void VRNNativeInterfaceSimulated::openWebUrl(const std::string& url) {
    Record("openWebUrl " + url);
}

void VRNNativeInterfaceSimulated::toast(const std::string& content) {
    // Shares its recorded name with dialogTips, so an entry in Calls() does not say which of the
    // two was called.
    Record("dialogTips " + content);
    ShowToast(content);
}

void VRNNativeInterfaceSimulated::pushMsg() {
    Record("pushMsg");
}

void VRNNativeInterfaceSimulated::ShareTxt(const std::string& text) {
    Record("localShareTxt " + text);
}

void VRNNativeInterfaceSimulated::RegistAPNS() {}  // no such call outside iOS

bool VRNNativeInterfaceSimulated::showPictureCross() {
    Record("showPictureCross");
    // No icon state is kept, so the answer is false on every call, and removePictureCross has
    // nothing to undo.
    return false;
}

void VRNNativeInterfaceSimulated::removePictureCross() {
    Record("removePictureCross");
}

bool VRNNativeInterfaceSimulated::showMoreGameIcon() {
    Record("showMoreGameIcon");
    return false;
}

void VRNNativeInterfaceSimulated::removeMoreGameIcon() {
    Record("removeMoreGameIcon");
}

void VRNNativeInterfaceSimulated::RegistNotification(const std::string& id, const std::string& body,
                                                     const std::string& fireDate, int32_t badge,
                                                     const std::string& title,
                                                     const std::string& subTitle) {
    // Nothing is scheduled. The fields are joined by single spaces without quoting, so a body or
    // title with spaces cannot be split back reliably; compare the whole text instead. The badge
    // stands between the date and the title, not in last place.
    Record("registNotification " + id + " " + body + " " + fireDate + " " + std::to_string(badge) +
           " " + title + " " + subTitle);
}

void VRNNativeInterfaceSimulated::RemoveAllNotifications() {
    Record("removeAllNotifications");
}

void VRNNativeInterfaceSimulated::RemoveNotification(const std::string& id) {
    // Recorded even for an id that was never registered, because no list of notifications is kept.
    Record("removeNotification " + id);
}

void VRNNativeInterfaceSimulated::LogNoviceGuideFinish() {
    // Unlike the level calls, this writes no analytics line to the event log.
    Record("logNoviceGuideFinish");
}

}  // namespace hh::Varno
