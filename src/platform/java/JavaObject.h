#pragma once
// JavaObject: a Java object held by a global reference, whose instance methods are called by
// name and JNI signature ("showRewardAd", "(Ljava/lang/String;I)V").
//
// A call never fails towards the caller: when the method does not exist (an SDK older or newer
// than ours) or throws, one error line names it, the exception is cleared and the neutral
// result comes back: nothing, false, 0 or "". CallVoidOrThrow is the one exception, for calls
// whose failure the caller must answer. Any thread; the calling thread's JNIEnv is used.

#include <jni.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/java/JavaArgument.h"
#include "platform/java/JavaEnv.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaGlobalRef.h"

namespace hh {

class JavaObject {
public:
    JavaObject() = default;
    // Keeps a global reference to object (null: every call answers neutrally).
    JavaObject(JNIEnv* env, jobject object);
    // Moving is for setting up (no call may run at the same time).
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;

    jobject get() const { return object_.get(); }
    explicit operator bool() const { return static_cast<bool>(object_); }

    template <class... Args>
    void CallVoid(const char* name, const char* signature, const Args&... args) {
        Invoke(Failure::Log, name, signature, kVoidCall, args...);
    }
    // As CallVoid, but a call that cannot be made (no Java, a missing method) or that throws
    // throws std::runtime_error with the line CallVoid would write, for a caller that must act
    // on the failure at once.
    template <class... Args>
    void CallVoidOrThrow(const char* name, const char* signature, const Args&... args) {
        Invoke(Failure::Throw, name, signature, kVoidCall, args...);
    }
    template <class... Args>
    bool CallBoolean(const char* name, const char* signature, const Args&... args) {
        return Invoke(
            Failure::Log, name, signature,
            [](JNIEnv* env, jobject o, jmethodID m, auto... v) {
                return env->CallBooleanMethod(o, m, v...) == JNI_TRUE;
            },
            args...);
    }
    template <class... Args>
    int32_t CallInt(const char* name, const char* signature, const Args&... args) {
        return Invoke(
            Failure::Log, name, signature,
            [](JNIEnv* env, jobject o, jmethodID m, auto... v) {
                return static_cast<int32_t>(env->CallIntMethod(o, m, v...));
            },
            args...);
    }
    // "" when the method answers null.
    template <class... Args>
    std::string CallString(const char* name, const char* signature, const Args&... args) {
        return Invoke(
            Failure::Log, name, signature,
            [](JNIEnv* env, jobject o, jmethodID m, auto... v) {
                JavaLocalRef<jstring> text(env,
                                           static_cast<jstring>(env->CallObjectMethod(o, m, v...)));
                return env->ExceptionCheck() ? std::string()
                                             : JavaString::FromJava(env, text.get());
            },
            args...);
    }

private:
    enum class Failure { Log, Throw };

    static constexpr auto kVoidCall = [](JNIEnv* env, jobject o, jmethodID m, auto... v) {
        env->CallVoidMethod(o, m, v...);
        return 0;
    };

    // The method's id, or null with NoSuchMethodError pending.
    jmethodID Method(JNIEnv* env, const char* name, const char* signature);
    // Whether a Java exception is pending; if so it is cleared and logged, or thrown as
    // std::runtime_error.
    static bool Failed(JNIEnv* env, Failure failure, const std::string& what);
    static void Unreachable(Failure failure, const char* name);

    template <class Call, class... Args>
    auto Invoke(Failure failure, const char* name, const char* signature, Call call,
                const Args&... args) -> decltype(call(nullptr, nullptr, nullptr)) {
        using Result = decltype(call(nullptr, nullptr, nullptr));
        JNIEnv* env = JavaEnv::Get();
        if (env == nullptr || !object_) {
            Unreachable(failure, name);
            return Result{};
        }
        jmethodID method = Method(env, name, signature);
        if (method == nullptr) {
            Failed(env, failure, std::string(name) + signature);
            return Result{};
        }
        std::tuple<typename JavaArgumentOf<Args>::type...> held(
            typename JavaArgumentOf<Args>::type(env, args)...);
        if (Failed(env, failure, std::string(name) + " (arguments)"))
            return Result{};
        Result result = std::apply(
            [&](const auto&... h) { return call(env, object_.get(), method, h.value()...); }, held);
        if (Failed(env, failure, name))
            return Result{};
        return result;
    }

    JavaGlobalRef object_;
    JavaGlobalRef class_;
    std::mutex mutex_;
    std::unordered_map<std::string, jmethodID> methods_;
};

}  // namespace hh
