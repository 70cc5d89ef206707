#include "platform/java/JavaException.h"

#include <string>

#include "platform/java/JavaLocalRef.h"
#include "platform/java/JavaString.h"
#include "platform/log/Debug.h"

namespace hh {
namespace {

// The exception's toString(), or its class name's stand-in when even that fails.
std::string Describe(JNIEnv* env, jthrowable error) {
    JavaLocalRef<jclass> type(env, env->GetObjectClass(error));
    jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    if (toString == nullptr) {
        env->ExceptionClear();
        return "an exception";
    }
    JavaLocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(error, toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception";
    }
    return JavaString::FromJava(env, text.get());
}

}  // namespace

bool JavaException::CheckAndLog(JNIEnv* env, std::string_view what) {
    std::optional<std::string> line = Take(env, what);
    if (line)
        Debug::LogError(*line);
    return line.has_value();
}

std::optional<std::string> JavaException::Take(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck())
        return std::nullopt;
    JavaLocalRef<jthrowable> error(env, env->ExceptionOccurred());
    env->ExceptionClear();
    return "Java: " + std::string(what) + ": " + Describe(env, error.get());
}

}  // namespace hh
