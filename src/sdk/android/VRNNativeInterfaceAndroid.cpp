// Construction, initialisation, the proxies and the advertisement calls of the JNI bridge; the
// analytics, online parameters and the remaining calls are in VRNNativeInterfaceAndroidCalls.

#include "sdk/android/VRNNativeInterfaceAndroid.h"

#include "platform/java/JavaClass.h"
#include "platform/java/JavaEnv.h"
#include "platform/screen/Screen.h"
#include "sdk/android/Analytics.h"
#include "sdk/android/AndroidProxyNatives.h"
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

// JNI signature of a method that takes one IVRNAdCallback and returns nothing. The banner,
// interstitial and video setters share it.
constexpr const char* kAdCallback = "(Lcom/varno/vrn/idal/IVRNAdCallback;)V";

// A JNIEnv is valid only on the thread it belongs to, so it is fetched for each use and not
// stored.
JNIEnv* Env() {
    return JavaEnv::Get();
}

}  // namespace

// Throws std::runtime_error when there is no Java environment, when the class is not found, or
// when getInstance gives no object; in these cases no bridge object comes into being.
VRNNativeInterfaceAndroid::VRNNativeInterfaceAndroid(const char* proxyClass) {
    // The Java side may answer as soon as it has a proxy: the dispatcher must exist before.
    Loom::Current();
    JNIEnv* env = Env();
    if (env == nullptr)
        throw std::runtime_error("no Java virtual machine for the publisher SDK");
    // The result is not checked. If registration failed, construction still goes on; each later
    // HandOver then gets a null Java proxy with an error line and does not call the SDK.
    AndroidProxyNatives::Register(env);
    Analytics::ToJavaObject(env, std::any(int32_t{0}));  // caches the converter's classes here
    JavaClass type(env, proxyClass);
    if (!type)
        throw std::runtime_error(std::string("the publisher SDK class ") + proxyClass +
                                 " is missing");
    // An object type in a JNI signature is written L, the class name with slashes, then a
    // semicolon. A proxyClass of "a/b/C" gives "()La/b/C;", a method without arguments that
    // returns that class.
    std::string signature = std::string("()L") + proxyClass + ";";
    JavaLocalRef<jobject> instance = type.CallStaticObject(env, "getInstance", signature.c_str());
    if (!instance)
        throw std::runtime_error(std::string(proxyClass) + ".getInstance() gave no object");
    jo_ = JavaObject(env, instance.get());
}

VRNNativeInterfaceAndroid::~VRNNativeInterfaceAndroid() = default;

// Wraps the C++ proxy in its Java counterpart and passes that to the named SDK method. The
// registry keeps the C++ proxy alive, while the local reference to the Java object ends with this
// function, so the Java side has to keep its own. Without an environment or a Java proxy the call
// is left out, and nothing is reported to the caller.
template <class Proxy>
void VRNNativeInterfaceAndroid::HandOver(const char* method, const char* signature,
                                         std::shared_ptr<Proxy> proxy) {
    JNIEnv* env = Env();
    if (env == nullptr)
        return;
    JavaLocalRef<jobject> javaProxy = AndroidProxyNatives::NewJavaProxy(env, std::move(proxy));
    if (javaProxy)
        jo_.CallVoid(method, signature, javaProxy.get());
}

// Variant for Java methods that take a string first and the proxy second; signature must list them
// in that order.
template <class Proxy>
void VRNNativeInterfaceAndroid::HandOver(const char* method, const char* signature,
                                         const std::string& text, std::shared_ptr<Proxy> proxy) {
    JNIEnv* env = Env();
    if (env == nullptr)
        return;
    JavaLocalRef<jobject> javaProxy = AndroidProxyNatives::NewJavaProxy(env, std::move(proxy));
    if (javaProxy)
        jo_.CallVoid(method, signature, text, javaProxy.get());
}

// Initialisation: the version, the four proxies, then the SDK's own initialisation.
void VRNNativeInterfaceAndroid::Init(std::function<void()> callback) {
    // Must come before "init": once the SDK starts it may answer at any time. The
    // AndroidProxyCallback passed to "init" is default-constructed, so the caller's callback
    // travels only through this call.
    InitVersionAndProxies(std::move(callback));
    HandOver("init", "(Lcom/varno/vrn/idal/IVRNProxyCallback;)V",
             std::make_shared<AndroidProxyCallback>());
    // Written when the hand-over returns, also if it was skipped. It does not mean that the SDK is
    // ready; that answer comes through onInitSuccess or onInitFail.
    VRNDebugger::LogDebug("init ----- 02");
}

std::string VRNNativeInterfaceAndroid::GetChannel() {
    return jo_.CallString("getChannel", "()Ljava/lang/String;");
}

void VRNNativeInterfaceAndroid::SetEngineSDKVersion(const std::string& version) {
    jo_.CallVoid("setEngineSDKVersion", "(Ljava/lang/String;Ljava/lang/String;)V",
                 std::string("EngineSDK"), version);
}

// Native advertisements.
void VRNNativeInterfaceAndroid::RemoveNativeAd() {
    jo_.CallVoid("hideNative", "()V");
}

bool VRNNativeInterfaceAndroid::IsReadyNativeAd() {
    return jo_.CallBoolean("isNativeReady", "()Z");
}

void VRNNativeInterfaceAndroid::ShowNativeAd(const NativeAdFrame& frame, const Camera* camera,
                                             const std::string& placement) {
    // Java receives four plain floats computed from the frame, the camera and the present screen
    // height. It cannot follow a frame that moves or a screen that changes size later; that takes
    // another ShowNativeAd call.
    NativeAdScreenRect rect = VRNNativeArguments::NativeAdRect(frame, camera, Screen::height());
    jo_.CallVoid("showNative", "(Ljava/lang/String;FFFF)V", placement, rect.x, rect.y, rect.width,
                 rect.height);
}

// Banners.
void VRNNativeInterfaceAndroid::showBannerAd(VRNBannerAlign align) {
    jo_.CallVoid("showBannerAd", "(I)V", VRNNativeArguments::BannerAlignValue(align));
}

void VRNNativeInterfaceAndroid::hideBannerAd() {
    jo_.CallVoid("hideBannerAd", "()V");
}

// Interstitials, rewarded and video advertisements.
void VRNNativeInterfaceAndroid::showInterstitialAd() {
    // The calls that show an interstitial, rewarded or video advertisement use the throwing
    // variant, so a failed call reaches the caller at once instead of leaving it to wait for an
    // answer. The banner and native calls use CallVoid.
    jo_.CallVoidOrThrow("showInterstitialAd", "()V");
}

void VRNNativeInterfaceAndroid::showInterstitialAd(const std::string& placement, IVADType type) {
    jo_.CallVoidOrThrow("showInterstitialAd", "(Ljava/lang/String;I)V", placement,
                        static_cast<int32_t>(type));
}

void VRNNativeInterfaceAndroid::showRewardAd(const std::string& placement, int32_t itemCount) {
    jo_.CallVoidOrThrow("showRewardAd", "(Ljava/lang/String;I)V", placement, itemCount);
}

void VRNNativeInterfaceAndroid::SetShowSDKToast(bool use) {
    jo_.CallVoid("setShowSDKRewardTips", "(Z)V", use);
}

void VRNNativeInterfaceAndroid::showRewardAd(const std::string& placement, int32_t itemCount,
                                             const StringMap& extra) {
    JNIEnv* env = Env();
    // Throws where HandOver would return quietly, in line with the CallVoidOrThrow used by the
    // other rewarded calls.
    if (env == nullptr)
        throw std::runtime_error("Java: showRewardAd: no Java environment");
    // If the conversion fails, map is a null reference and the advertisement is still requested,
    // with null in place of the extra data.
    JavaLocalRef<jobject> map = Analytics::ToJavaHashMap(env, extra);
    jo_.CallVoidOrThrow("showRewardAd", "(Ljava/lang/String;ILjava/util/HashMap;)V", placement,
                        itemCount, map.get());
}

void VRNNativeInterfaceAndroid::showVideoAd(const std::string& placement, int32_t itemCount) {
    jo_.CallVoidOrThrow("showVideoAd", "(Ljava/lang/String;I)V", placement, itemCount);
}

// The four readiness checks ask Java on each call and keep no copy here, so the answer holds only
// for the moment of the call.
bool VRNNativeInterfaceAndroid::isBannerAdReady() {
    return jo_.CallBoolean("isBannerAdReady", "()Z");
}

bool VRNNativeInterfaceAndroid::isInterstitialAdReady() {
    return jo_.CallBoolean("isInterstitialAdReady", "()Z");
}

bool VRNNativeInterfaceAndroid::isRewardAdReady() {
    return jo_.CallBoolean("isRewardAdReady", "()Z");
}

bool VRNNativeInterfaceAndroid::isVideoAdReady() {
    return jo_.CallBoolean("isVideoAdReady", "()Z");
}

// Proxies handed to the Java side; it keeps them.
void VRNNativeInterfaceAndroid::SetBannerAdCallback(
    std::shared_ptr<AndroidBannerADVRNAdCallback> proxy) {
    HandOver("setBannerAdCallback", kAdCallback, std::move(proxy));
}

void VRNNativeInterfaceAndroid::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADVRNAdCallback> proxy) {
    // JNI finds methods by their exact name, so this spelling has to stay the same as in the Java
    // class.
    HandOver("setInterstitalAdCallback", kAdCallback, std::move(proxy));
}

void VRNNativeInterfaceAndroid::SetRewardAdCallback(
    std::shared_ptr<AndroidRewardADVRNAdCallback> proxy) {
    // The rewarded setter takes its own callback interface, so kAdCallback would not find this
    // method.
    HandOver("setRewardAdCallback", "(Lcom/varno/vrn/idal/IVRNRewardADCallback;)V",
             std::move(proxy));
}

void VRNNativeInterfaceAndroid::setVideoAdCallback(
    std::shared_ptr<AndroidInterADVRNAdCallback> proxy) {
    // Video advertisements reuse the interstitial proxy type, and therefore the same Java proxy
    // class and natives. Events are told apart only by which proxy object was passed to which
    // setter.
    HandOver("setVideoAdCallback", kAdCallback, std::move(proxy));
}

void VRNNativeInterfaceAndroid::SetSDKCommonCallback(
    std::shared_ptr<AndroidVRNCommonCalllback> proxy) {
    HandOver("setVrnCallback", "(Lcom/varno/vrn/idal/VRNCalllback;)V", std::move(proxy));
}

void VRNNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidVRNUserSourceCalllback> proxy) {
    // On the Java side this is a request, not a setter: the user source comes back through the
    // proxy's onResult. The overload below calls a Java method of the same name, and only the
    // interface named in the signature selects between them.
    HandOver("getUserSource", "(Lcom/varno/vrn/idal/UserSourceCallback;)V", std::move(proxy));
}

void VRNNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName> proxy) {
    HandOver("getUserSource", "(Lcom/varno/vrn/idal/UserSourceCallbackWithType;)V",
             std::move(proxy));
}

void VRNNativeInterfaceAndroid::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& keys, std::shared_ptr<AndroidFunctionSwitchCalllback> proxy) {
    // The keys are joined into one string, which the Java method takes as its first argument, so
    // this uses the HandOver variant with text.
    HandOver("setGameSwitchListener",
             "(Ljava/lang/String;Lcom/varno/vrn/idal/GameFunctionSwitchCallback;)V",
             VRNNativeArguments::FunctionKeysText(keys), std::move(proxy));
}

void VRNNativeInterfaceAndroid::loadInterstitialAD() {
    // Gives no result to the caller; isInterstitialAdReady asks Java whether an interstitial can
    // be shown.
    jo_.CallVoid("loadInterstitialAD", "()V");
}

void VRNNativeInterfaceAndroid::loadRewardAD() {
    jo_.CallVoid("loadRewardAD", "()V");
}

void VRNNativeInterfaceAndroid::loadVideoAD() {
    jo_.CallVoid("loadVideoAD", "()V");
}

}  // namespace hh::Varno
