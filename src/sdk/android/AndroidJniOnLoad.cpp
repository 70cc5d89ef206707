// JNI_OnLoad: Android loads the game's native library from Java (System.loadLibrary), on a
// thread that sees the application's classes. The game's main thread, attached by native code,
// sees only the system classes, so the classes of the bridge (and the window's safe insets) are
// found and cached here, and
// the proxies' native methods registered. On the desktop nothing calls it: the JVM test host
// starts its own JVM and finds the classes on the main thread.

#include <jni.h>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaEnv.h"
#include "platform/java/JavaSafeInsets.h"
#include "sdk/android/AndroidProxyNatives.h"
#include "sdk/android/VRNNativeInterfaceAndroid.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    hh::JavaEnv::SetVm(vm);
    auto* jni = static_cast<JNIEnv*>(env);
    hh::JavaClass::Preload(jni, hh::Varno::VRNNativeInterfaceAndroid::kProxyClass);
    hh::JavaClass::Preload(jni, hh::JavaSafeInsets::kHelperClass);
    hh::Varno::AndroidProxyNatives::Register(jni);
    return JNI_VERSION_1_6;
}
