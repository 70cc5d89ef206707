// The native methods are plain functions with JNI's calling convention. Each one turns its
// peer back into the C++ proxy and runs it inside Guarded, which catches every C++ exception:
// one thrown across the JNI boundary would take the process down.

#include "sdk/android/AndroidProxyNatives.h"

#include <array>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaString.h"
#include "platform/scene/ProcessLifetime.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/native/AndroidBannerADVRNAdCallback.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidInterADVRNAdCallback.h"
#include "sdk/native/AndroidProxyCallback.h"
#include "sdk/native/AndroidRewardADVRNAdCallback.h"
#include "sdk/native/AndroidVRNCommonCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllback.h"
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"

namespace hh::Varno {
namespace {

// The values index kClassNames and Registry::classes, and KindCount gives both arrays their size.
// A new kind goes before KindCount and needs a class name at the same position, a case in
// MethodsOf and a NewJavaProxy overload.
enum ProxyKind {
    Init,
    Banner,
    Interstitial,
    Reward,
    Common,
    UserSource,
    UserSourceWithType,
    FunctionSwitch,
    KindCount
};

// The order must follow ProxyKind. Too many names fail to compile, but a missing one leaves a null
// pointer at the end of the array.
constexpr std::array<const char*, KindCount> kClassNames = {
    "com/haunthide/sdk/AndroidProxyCallback",
    "com/haunthide/sdk/AndroidBannerADVRNAdCallback",
    "com/haunthide/sdk/AndroidInterADVRNAdCallback",
    "com/haunthide/sdk/AndroidRewardADVRNAdCallback",
    "com/haunthide/sdk/AndroidVRNCommonCalllback",
    "com/haunthide/sdk/AndroidVRNUserSourceCalllback",
    "com/haunthide/sdk/AndroidVRNUserSourceCalllbackWithCampaignName",
    "com/haunthide/sdk/AndroidFunctionSwitchCalllback",
};

// The proxy classes and every peer handed to Java; never destroyed.
struct Registry {
    // Held by Register and NewProxy for their whole run, so no proxy can be made while
    // registration is half done.
    std::mutex mutex;
    // Tells "not tried yet" from "tried and failed"; registered alone is false in both cases.
    bool attempted = false;
    bool registered = false;
    std::array<JavaClass, KindCount> classes;
    // shared_ptr<void> keeps the deleter of the original type, so proxies of different classes
    // share one list. Java holds the address of the proxy object, not of the list element, so
    // growth of the vector does not disturb it. Entries are only ever added.
    std::vector<std::shared_ptr<void>> peers;
};

Registry& TheRegistry() {
    static ProcessLifetime<Registry> registry;
    return *registry;
}

// The body runs before Guarded returns, so the lambdas may capture the native method's arguments
// by reference. Strings are converted inside the body as well, so an exception from the conversion
// is caught too.
template <class Body>
void Guarded(const char* method, Body body) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        VRNDebugger::LogError(std::string(method) + ": " + e.what());
    } catch (...) {
        VRNDebugger::LogError(std::string(method) + ": unknown error");
    }
}

// Reverses the cast made in NewProxy. Nothing checks the type at run time: Proxy must be the very
// class whose pointer was stored, which holds as long as each kind registers natives written for
// its own proxy class.
template <class Proxy>
Proxy& Peer(jlong peer) {
    return *reinterpret_cast<Proxy*>(static_cast<intptr_t>(peer));
}

// A jstring argument is a local reference that ends with the native call, so a proxy that queues
// work needs this copy.
std::string Text(JNIEnv* env, jstring text) {
    return JavaString::FromJava(env, text);
}

// Natives shared by the banner, interstitial and rewarded classes: the seven ad events.
template <class Proxy>
struct AdNatives {
    static void JNICALL OnClosed(JNIEnv*, jclass, jlong peer) {
        Guarded("onClosed", [&] { Peer<Proxy>(peer).onClosed(); });
    }
    static void JNICALL OnClicked(JNIEnv*, jclass, jlong peer) {
        Guarded("onClicked", [&] { Peer<Proxy>(peer).onClicked(); });
    }
    static void JNICALL OnSkip(JNIEnv*, jclass, jlong peer) {
        Guarded("onSkip", [&] { Peer<Proxy>(peer).onSkip(); });
    }
    static void JNICALL OnLoaded(JNIEnv*, jclass, jlong peer) {
        Guarded("onLoaded", [&] { Peer<Proxy>(peer).onLoaded(); });
    }
    static void JNICALL OnLoadFail(JNIEnv* env, jclass, jlong peer, jint code, jstring msg) {
        Guarded("onLoadFail", [&] { Peer<Proxy>(peer).onLoadFail(code, Text(env, msg)); });
    }
    static void JNICALL OnShow(JNIEnv*, jclass, jlong peer) {
        Guarded("onShow", [&] { Peer<Proxy>(peer).onShow(); });
    }
    static void JNICALL OnShowFail(JNIEnv* env, jclass, jlong peer, jint code, jstring msg) {
        Guarded("onShowFail", [&] { Peer<Proxy>(peer).onShowFail(code, Text(env, msg)); });
    }
};

// The peer is a bare number that carries no type, so each proxy class gets its own instantiation
// of the seven functions, and its Java class is bound to those.
template <class Proxy>
std::vector<JNINativeMethod> AdMethods() {
    using N = AdNatives<Proxy>;
    return {
        {const_cast<char*>("nativeOnClosed"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&N::OnClosed)},
        {const_cast<char*>("nativeOnClicked"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&N::OnClicked)},
        {const_cast<char*>("nativeOnSkip"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&N::OnSkip)},
        {const_cast<char*>("nativeOnLoaded"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&N::OnLoaded)},
        {const_cast<char*>("nativeOnLoadFail"), const_cast<char*>("(JILjava/lang/String;)V"),
         reinterpret_cast<void*>(&N::OnLoadFail)},
        {const_cast<char*>("nativeOnShow"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&N::OnShow)},
        {const_cast<char*>("nativeOnShowFail"), const_cast<char*>("(JILjava/lang/String;)V"),
         reinterpret_cast<void*>(&N::OnShowFail)},
    };
}

JNINativeMethod Native(const char* name, const char* signature, void* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

// The initialisation and focus proxy.
void JNICALL InitSuccess(JNIEnv*, jclass, jlong peer) {
    Guarded("onInitSuccess", [&] { Peer<AndroidProxyCallback>(peer).onInitSuccess(); });
}
void JNICALL InitFail(JNIEnv*, jclass, jlong peer) {
    Guarded("onInitFail", [&] { Peer<AndroidProxyCallback>(peer).onInitFail(); });
}
void JNICALL Pause(JNIEnv*, jclass, jlong peer) {
    Guarded("onPause", [&] { Peer<AndroidProxyCallback>(peer).onPause(); });
}
void JNICALL Resume(JNIEnv*, jclass, jlong peer) {
    Guarded("onResume", [&] { Peer<AndroidProxyCallback>(peer).onResume(); });
}
void JNICALL PauseGame(JNIEnv*, jclass, jlong peer) {
    Guarded("pauseGame", [&] { Peer<AndroidProxyCallback>(peer).pauseGame(); });
}
void JNICALL ResumeGame(JNIEnv*, jclass, jlong peer) {
    Guarded("resumeGame", [&] { Peer<AndroidProxyCallback>(peer).resumeGame(); });
}

// Here the message comes before the code, the reverse of onLoadFail and onShowFail. The registered
// signature "(JLjava/lang/String;IZ)V" has the same order, and the two must change together.
void JNICALL RewardResult(JNIEnv* env, jclass, jlong peer, jstring msg, jint code,
                          jboolean isReward) {
    Guarded("onReward", [&] {
        Peer<AndroidRewardADVRNAdCallback>(peer).onReward(Text(env, msg), code,
                                                          isReward == JNI_TRUE);
    });
}

void JNICALL CommonCall(JNIEnv* env, jclass, jlong peer, jint code, jstring msg) {
    Guarded("onCall", [&] { Peer<AndroidVRNCommonCalllback>(peer).onCall(code, Text(env, msg)); });
}

void JNICALL UserSourceResult(JNIEnv* env, jclass, jlong peer, jboolean organic, jstring source) {
    Guarded("onResult", [&] {
        Peer<AndroidVRNUserSourceCalllback>(peer).onResult(organic == JNI_TRUE, Text(env, source));
    });
}

// Shares the Java name nativeOnResult with UserSourceResult. The two do not clash because each is
// registered on its own Java class, and this one takes a further string.
void JNICALL UserSourceWithTypeResult(JNIEnv* env, jclass, jlong peer, jboolean organic,
                                      jstring source, jstring campaign) {
    Guarded("onResult", [&] {
        Peer<AndroidVRNUserSourceCalllbackWithCampaignName>(peer).onResult(
            organic == JNI_TRUE, Text(env, source), Text(env, campaign));
    });
}

void JNICALL SwitchResult(JNIEnv* env, jclass, jlong peer, jstring key, jboolean on) {
    Guarded("onFunctionSwitchResult", [&] {
        Peer<AndroidFunctionSwitchCalllback>(peer).onFunctionSwitchResult(Text(env, key),
                                                                          on == JNI_TRUE);
    });
}

// Gives the full native method table of one Java class. The names and signatures must match the
// native declarations in that class exactly, or its registration fails, and with it Register as a
// whole.
std::vector<JNINativeMethod> MethodsOf(ProxyKind kind) {
    switch (kind) {
        case Init:
            return {Native("nativeOnInitSuccess", "(J)V", reinterpret_cast<void*>(&InitSuccess)),
                    Native("nativeOnInitFail", "(J)V", reinterpret_cast<void*>(&InitFail)),
                    Native("nativeOnPause", "(J)V", reinterpret_cast<void*>(&Pause)),
                    Native("nativeOnResume", "(J)V", reinterpret_cast<void*>(&Resume)),
                    Native("nativePauseGame", "(J)V", reinterpret_cast<void*>(&PauseGame)),
                    Native("nativeResumeGame", "(J)V", reinterpret_cast<void*>(&ResumeGame))};
        case Banner:
            return AdMethods<AndroidBannerADVRNAdCallback>();
        case Interstitial:
            return AdMethods<AndroidInterADVRNAdCallback>();
        case Reward: {
            // The rewarded class has the seven shared events plus nativeOnReward, eight methods in
            // total.
            std::vector<JNINativeMethod> methods = AdMethods<AndroidRewardADVRNAdCallback>();
            methods.push_back(Native("nativeOnReward", "(JLjava/lang/String;IZ)V",
                                     reinterpret_cast<void*>(&RewardResult)));
            return methods;
        }
        case Common:
            return {Native("nativeOnCall", "(JILjava/lang/String;)V",
                           reinterpret_cast<void*>(&CommonCall))};
        case UserSource:
            return {Native("nativeOnResult", "(JZLjava/lang/String;)V",
                           reinterpret_cast<void*>(&UserSourceResult))};
        case UserSourceWithType:
            return {Native("nativeOnResult", "(JZLjava/lang/String;Ljava/lang/String;)V",
                           reinterpret_cast<void*>(&UserSourceWithTypeResult))};
        case FunctionSwitch:
            return {Native("nativeOnFunctionSwitchResult", "(JLjava/lang/String;Z)V",
                           reinterpret_cast<void*>(&SwitchResult))};
        // Listed in place of a default, so that a compiler that warns about unhandled enumerators
        // can point out a kind added without its methods.
        case KindCount:
            break;
    }
    return {};
}

// Keeps the proxy in the registry, then builds the Java object with the proxy's address as its
// constructor argument. The mutex is not recursive and stays locked while the Java constructor
// runs, so that constructor must not lead back into NewProxy or Register on the same thread.
template <class Proxy>
JavaLocalRef<jobject> NewProxy(JNIEnv* env, ProxyKind kind, std::shared_ptr<Proxy> proxy) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // One failed class at registration blocks proxies of every kind, not just its own. A null
    // proxy is refused here because Java would otherwise hold address 0 as its peer.
    if (!registry.registered || !proxy) {
        VRNDebugger::LogError(std::string("no Java proxy ") + kClassNames[kind]);
        return {};
    }
    // The address has to be read before the move on the next line, which leaves proxy empty.
    jlong peer = static_cast<jlong>(reinterpret_cast<intptr_t>(proxy.get()));
    // Stored before the Java object exists, so the peer is already kept alive if Java calls during
    // construction. If New fails, the entry simply stays in the list.
    registry.peers.push_back(std::move(proxy));
    return registry.classes[kind].New(env, "(J)V", peer);
}

}  // namespace

// JNI_OnLoad calls this first on Android; the call in the VRNNativeInterfaceAndroid constructor
// then only reads the stored answer. Where JNI_OnLoad does not run, that constructor does the
// actual registration.
bool AndroidProxyNatives::Register(JNIEnv* env) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (registry.attempted)
        return registry.registered;
    // Set before the work starts, so a failed attempt is final: later calls return false without
    // searching for the classes again.
    registry.attempted = true;
    bool ok = true;
    for (int kind = 0; kind < KindCount; ++kind) {
        JavaClass type(env, kClassNames[kind]);
        std::vector<JNINativeMethod> methods = MethodsOf(static_cast<ProxyKind>(kind));
        // RegisterNatives stands to the left of && so that it runs for each kind even after a
        // failure. One pass then tries all the classes, and ok stays false once any of them has
        // failed.
        ok = type.RegisterNatives(env, methods.data(), static_cast<int>(methods.size())) && ok;
        // Stored even when its registration failed; NewProxy checks registered before it uses any
        // of these classes.
        registry.classes[kind] = std::move(type);
    }
    registry.registered = ok;
    return ok;
}

// The overloads tie each proxy type to its ProxyKind. This pairing is what makes the cast in Peer
// valid: a wrong kind here would still compile, but the natives would treat the object as another
// class.
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(JNIEnv* env,
                                                        std::shared_ptr<AndroidProxyCallback> p) {
    return NewProxy(env, Init, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidBannerADVRNAdCallback> p) {
    return NewProxy(env, Banner, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidInterADVRNAdCallback> p) {
    return NewProxy(env, Interstitial, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidRewardADVRNAdCallback> p) {
    // The rewarded proxy needs its own kind because only that Java class has nativeOnReward.
    return NewProxy(env, Reward, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidVRNCommonCalllback> p) {
    return NewProxy(env, Common, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidVRNUserSourceCalllback> p) {
    return NewProxy(env, UserSource, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName> p) {
    return NewProxy(env, UserSourceWithType, std::move(p));
}
JavaLocalRef<jobject> AndroidProxyNatives::NewJavaProxy(
    JNIEnv* env, std::shared_ptr<AndroidFunctionSwitchCalllback> p) {
    return NewProxy(env, FunctionSwitch, std::move(p));
}

}  // namespace hh::Varno
