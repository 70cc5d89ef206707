#pragma once
// AndroidProxyNatives: the native side of our Java proxy classes (com/haunthide/sdk/*, shipped
// with the game), which implement the publisher's callback interfaces. Each Java method calls
// a native method registered here with its proxy's peer; the native method copies the Java
// strings (a null string becomes "") and calls the C++ proxy of the same name, which queues the
// work for the main thread or runs it where its header says. No C++ exception leaves a native
// method: whatever a proxy throws is one error line.
//
// A peer is a C++ proxy that stays alive for the life of the process, since the Java side may
// keep the Java object and call it at any time.

#include <jni.h>

#include <memory>

#include "platform/java/JavaLocalRef.h"

namespace hh::Varno {

class AndroidBannerADVRNAdCallback;
class AndroidFunctionSwitchCalllback;
class AndroidInterADVRNAdCallback;
class AndroidProxyCallback;
class AndroidRewardADVRNAdCallback;
class AndroidVRNCommonCalllback;
class AndroidVRNUserSourceCalllback;
class AndroidVRNUserSourceCalllbackWithCampaignName;

class AndroidProxyNatives {
public:
    // Finds the Java proxy classes and registers their native methods. Main thread, once per
    // process (later calls answer the first result). False, with error lines, when a class or
    // method is missing.
    static bool Register(JNIEnv* env);

    // A new Java proxy object bound to proxy, which is kept for the life of the process.
    // Null (with an error line) when the classes are not registered.
    static JavaLocalRef<jobject> NewJavaProxy(JNIEnv* env,
                                              std::shared_ptr<AndroidProxyCallback> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(JNIEnv* env,
                                              std::shared_ptr<AndroidBannerADVRNAdCallback> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(JNIEnv* env,
                                              std::shared_ptr<AndroidInterADVRNAdCallback> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(JNIEnv* env,
                                              std::shared_ptr<AndroidRewardADVRNAdCallback> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(JNIEnv* env,
                                              std::shared_ptr<AndroidVRNCommonCalllback> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(JNIEnv* env,
                                              std::shared_ptr<AndroidVRNUserSourceCalllback> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(
        JNIEnv* env, std::shared_ptr<AndroidVRNUserSourceCalllbackWithCampaignName> proxy);
    static JavaLocalRef<jobject> NewJavaProxy(
        JNIEnv* env, std::shared_ptr<AndroidFunctionSwitchCalllback> proxy);
};

}  // namespace hh::Varno
