#pragma once
// JavaClass: a Java class found by name ("com/varno/vrn/VRNProxyJava") and kept by a global
// reference, with its static calls, its constructors and the registration of its native
// methods.
//
// Find classes on the main thread (or another thread the application started): a thread the
// JVM attached on its own sees only the system classes. A cached JavaClass works on any thread.
// Failures (no such class, method or constructor, a Java exception) are one error line and a
// null / false result.

#include <jni.h>

#include <string>
#include <tuple>

#include "platform/java/JavaArgument.h"
#include "platform/java/JavaEnv.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaGlobalRef.h"
#include "platform/java/JavaLocalRef.h"

namespace hh {

class JavaClass {
public:
    JavaClass() = default;
    // name in JNI form, with slashes. A class preloaded under that name is taken from there.
    JavaClass(JNIEnv* env, const char* name);

    // Finds the class now and keeps it for every later JavaClass of that name, whatever thread
    // asks. On Android the game's main thread is attached by native code and sees only the
    // system classes: preload the application's classes in JNI_OnLoad.
    static bool Preload(JNIEnv* env, const char* name);

    jclass get() const { return class_.AsClass(); }
    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(class_); }

    // A static method answering an object; a null local reference after a failure.
    template <class... Args>
    JavaLocalRef<jobject> CallStaticObject(JNIEnv* env, const char* method, const char* signature,
                                           const Args&... args) {
        jmethodID id = StaticMethod(env, method, signature);
        if (id == nullptr)
            return {};
        std::tuple<typename JavaArgumentOf<Args>::type...> held(
            typename JavaArgumentOf<Args>::type(env, args)...);
        jobject result = std::apply(
            [&](const auto&... h) { return env->CallStaticObjectMethod(get(), id, h.value()...); },
            held);
        JavaLocalRef<jobject> ref(env, result);
        if (JavaException::CheckAndLog(env, name_ + "." + method))
            return {};
        return ref;
    }
    // A static method answering nothing; false after a failure.
    template <class... Args>
    bool CallStaticVoid(JNIEnv* env, const char* method, const char* signature,
                        const Args&... args) {
        jmethodID id = StaticMethod(env, method, signature);
        if (id == nullptr)
            return false;
        std::tuple<typename JavaArgumentOf<Args>::type...> held(
            typename JavaArgumentOf<Args>::type(env, args)...);
        std::apply([&](const auto&... h) { env->CallStaticVoidMethod(get(), id, h.value()...); },
                   held);
        return !JavaException::CheckAndLog(env, name_ + "." + method);
    }
    // A new instance through the constructor with the given signature ("(J)V").
    template <class... Args>
    JavaLocalRef<jobject> New(JNIEnv* env, const char* signature, const Args&... args) {
        jmethodID id = Method(env, "<init>", signature);
        if (id == nullptr)
            return {};
        std::tuple<typename JavaArgumentOf<Args>::type...> held(
            typename JavaArgumentOf<Args>::type(env, args)...);
        jobject result = std::apply(
            [&](const auto&... h) { return env->NewObject(get(), id, h.value()...); }, held);
        JavaLocalRef<jobject> ref(env, result);
        if (JavaException::CheckAndLog(env, "new " + name_))
            return {};
        return ref;
    }

    // Binds the class's native methods to C++ functions. False (with its error line) when one
    // of them does not exist.
    bool RegisterNatives(JNIEnv* env, const JNINativeMethod* methods, int count);

    jmethodID Method(JNIEnv* env, const char* method, const char* signature);
    jmethodID StaticMethod(JNIEnv* env, const char* method, const char* signature);

private:
    JavaGlobalRef class_;
    std::string name_;
};

}  // namespace hh
