// VRNNativeInterfaceAndroid, continued: analytics, online parameters and the other calls.

#include "platform/java/JavaEnv.h"
#include "sdk/android/Analytics.h"
#include "sdk/android/VRNNativeInterfaceAndroid.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/native/VRNNativeArguments.h"

namespace hh::Varno {
namespace {

// A JNI descriptor lists the parameter types in parentheses and then the return type, here one
// Java String and void. JNI finds a method by its name and exact descriptor together, at run time,
// so a wrong letter compiles and then fails as a missing method.
constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kNothing = "()V";

// Spells a flag as C# does, for the log line of GetConfigBool only; the flag that crosses to Java
// stays a real boolean.
std::string CsBool(bool b) {
    return b ? "True" : "False";
}

}  // namespace

// Analytics.
void VRNNativeInterfaceAndroid::onEvent(const std::string& name) {
    jo_.CallVoid("onEvent", kString, name);
}

// The onEvent overloads share one Java name, and only the descriptor tells JNI which Java overload
// is meant. It must list as many strings as are passed, here three: the name, one key and its
// value.
void VRNNativeInterfaceAndroid::onEvent(const std::string& name, const std::string& key,
                                        const std::string& value) {
    jo_.CallVoid("onEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", name, key,
                 value);
}

void VRNNativeInterfaceAndroid::onEvent(const std::string& name, const std::string& key1,
                                        const std::string& value1, const std::string& key2,
                                        const std::string& value2) {
    // The adjacent literals join into one descriptor with five strings: the event name and two key
    // and value pairs, in the order key1, value1, key2, value2.
    jo_.CallVoid("onEvent",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                 "Ljava/lang/String;)V",
                 name, key1, value1, key2, value2);
}

void VRNNativeInterfaceAndroid::onEvent(const std::string& name, const StringMap& values) {
    JNIEnv* env = JavaEnv::Get();
    // Without a JNI environment no Java map can be built, so the event is dropped before anything
    // is converted.
    if (env == nullptr)
        return;
    // Held in a local variable until the function returns, so the raw reference from map.get() is
    // still valid while CallVoid uses it.
    JavaLocalRef<jobject> map = Analytics::ToJavaHashMap(env, values);
    jo_.CallVoid("onEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V", name, map.get());
}

void VRNNativeInterfaceAndroid::LevelStart(const std::string& level) {
    jo_.CallVoid("levelStart", kString, level);
}

void VRNNativeInterfaceAndroid::LevelEnd(const std::string& level, StageResult result) {
    jo_.CallVoid("levelEnd", "(Ljava/lang/String;I)V", level, static_cast<int32_t>(result));
}

void VRNNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType type) {
    // As in LevelEnd, the number of the enumerator is what Java sees; new event types must not
    // shift the existing values.
    jo_.CallVoid("LogTrackingEvent", "(I)V", static_cast<int32_t>(type));
}

// Online parameters.
int32_t VRNNativeInterfaceAndroid::GetConfigInt(const std::string& key, int32_t defaultValue) {
    VRNDebugger::LogDebug("int _key : " + key + " , _default : " + std::to_string(defaultValue));
    // The default is handed to Java, which chooses between it and a configured value. It is not
    // applied here: a call that fails answers 0, even when defaultValue is 3.
    return jo_.CallInt("getConfigInt", "(Ljava/lang/String;I)I", key, defaultValue);
}

std::string VRNNativeInterfaceAndroid::GetConfigString(const std::string& key,
                                                       const std::string& defaultValue) {
    VRNDebugger::LogDebug("string _key : " + key + " , _default : " + defaultValue);
    // Both parameters and the result are strings. As with GetConfigInt, a failed call gives the
    // neutral answer, the empty string, and not defaultValue.
    return jo_.CallString("getConfigString",
                          "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", key,
                          defaultValue);
}

bool VRNNativeInterfaceAndroid::GetConfigBool(const std::string& key, bool defaultValue) {
    // For key "x" and default true this writes "bool _key : x , _default : True". The text is put
    // together even while debug logging is off, because LogDebug tests the switch only after it is
    // called.
    VRNDebugger::LogDebug("bool _key : " + key + " , _default : " + CsBool(defaultValue));
    return jo_.CallBoolean("getConfigBool", "(Ljava/lang/String;Z)Z", key, defaultValue);
}

// Store pages and policies.
void VRNNativeInterfaceAndroid::Review() {
    jo_.CallVoid("review", kNothing);
}

// The Java names in this group differ from the C++ ones: openPrivacy, openAgreement,
// openPrivacyDialog and moreGames. They are looked up by text at run time, so renaming a C++
// method must leave the strings alone.
void VRNNativeInterfaceAndroid::OpenPrivacyURL() {
    jo_.CallVoid("openPrivacy", kNothing);
}

void VRNNativeInterfaceAndroid::OpenUserTermURL() {
    jo_.CallVoid("openAgreement", kNothing);
}

void VRNNativeInterfaceAndroid::OpenPolicyPop() {
    jo_.CallVoid("openPrivacyDialog", kNothing);
}

void VRNNativeInterfaceAndroid::OpenMoreGame() {
    jo_.CallVoid("moreGames", kNothing);
}

bool VRNNativeInterfaceAndroid::IsDebugMode() {
    // False means either that the SDK is not in debug mode or that the call failed; the two cannot
    // be told apart here.
    return jo_.CallBoolean("isDebugMode", "()Z");
}

void VRNNativeInterfaceAndroid::SetSegment(SegmentType type) {
    // Unlike the enums sent by LevelEnd and LogTrackingEvent, the segment crosses as text from
    // VRNEnumName, so the spelling of that name is what Java depends on.
    jo_.CallVoid("setSegment", kString, VRNEnumName(type));
}

// Shaking, dialogs, URLs and sharing.
void VRNNativeInterfaceAndroid::shake(int32_t type, float intensity) {
    // The Java method takes a single long (J), so ShakeValue first combines type and intensity
    // into one number.
    jo_.CallVoid("shake", "(J)V", VRNNativeArguments::ShakeValue(type, intensity));
}

void VRNNativeInterfaceAndroid::cancelShake() {
    jo_.CallVoid("cancelShake", kNothing);
}

void VRNNativeInterfaceAndroid::dialogTips(const std::string& title,
                                           const std::string& /*content*/) {
    jo_.CallVoid("dialogTips", kString, title);
}

void VRNNativeInterfaceAndroid::openUrlBrowser(const std::string& url) {
    jo_.CallVoid("openUrlBrowser", kString, url);
}

void VRNNativeInterfaceAndroid::openWebUrl(const std::string& url) {
    jo_.CallVoid("openWebUrl", kString, url);
}

// Shares the Java method dialogTips with the C++ method of that name, so a change to the Java name
// or descriptor concerns both.
void VRNNativeInterfaceAndroid::toast(const std::string& content) {
    jo_.CallVoid("dialogTips", kString, content);
}

void VRNNativeInterfaceAndroid::pushMsg() {
    jo_.CallVoid("pushMsg", kNothing);
}

void VRNNativeInterfaceAndroid::SetLogEnable(bool enable) {
    jo_.CallVoid("setEnableLog", "(Z)V", enable);
}

void VRNNativeInterfaceAndroid::ShareTxt(const std::string& text) {
    jo_.CallVoid("localShareTxt", kString, text);
}

void VRNNativeInterfaceAndroid::RegistAPNS() {
    // Push registration of this kind exists only on iOS.
}

// Cross promotion.
bool VRNNativeInterfaceAndroid::showPictureCross() {
    // A failed call also gives false, so true is the only answer that says the SDK accepted the
    // request.
    return jo_.CallBoolean("showPictureCross", "()Z");
}

void VRNNativeInterfaceAndroid::removePictureCross() {
    jo_.CallVoid("removePictureCross", kNothing);
}

bool VRNNativeInterfaceAndroid::showMoreGameIcon() {
    return jo_.CallBoolean("showMoreGameIcon", "()Z");
}

void VRNNativeInterfaceAndroid::removeMoreGameIcon() {
    jo_.CallVoid("removeMoreGameIcon", kNothing);
}

// Notifications.
void VRNNativeInterfaceAndroid::RegistNotification(const std::string& id, const std::string& body,
                                                   const std::string& fireDate, int32_t badge,
                                                   const std::string& title,
                                                   const std::string& subTitle) {
    jo_.CallVoid("registNotification",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;"
                 "Ljava/lang/String;)V",
                 id, body, fireDate, badge, title, subTitle);
}

void VRNNativeInterfaceAndroid::RemoveAllNotifications() {
    jo_.CallVoid("removeAllNotifications", kNothing);
}

void VRNNativeInterfaceAndroid::RemoveNotification(const std::string& id) {
    jo_.CallVoid("removeNotification", kString, id);
}

void VRNNativeInterfaceAndroid::LogNoviceGuideFinish() {
    jo_.CallVoid("logNoviceGuideFinish", kNothing);
}

}  // namespace hh::Varno
