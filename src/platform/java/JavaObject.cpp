#include "platform/java/JavaObject.h"

#include <stdexcept>

#include "platform/java/JavaLocalRef.h"
#include "platform/log/Debug.h"

namespace hh {

JavaObject::JavaObject(JNIEnv* env, jobject object) : object_(env, object) {
    if (object != nullptr) {
        JavaLocalRef<jclass> type(env, env->GetObjectClass(object));
        class_ = JavaGlobalRef(env, type.get());
    }
}

JavaObject::JavaObject(JavaObject&& other) noexcept
    : object_(std::move(other.object_)),
      class_(std::move(other.class_)),
      methods_(std::move(other.methods_)) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    object_ = std::move(other.object_);
    class_ = std::move(other.class_);
    methods_ = std::move(other.methods_);
    return *this;
}

jmethodID JavaObject::Method(JNIEnv* env, const char* name, const char* signature) {
    std::string key = std::string(name) + signature;
    {
        std::lock_guard lock(mutex_);
        if (auto found = methods_.find(key); found != methods_.end())
            return found->second;
    }
    jmethodID method = env->GetMethodID(class_.AsClass(), name, signature);
    if (method == nullptr)
        return nullptr;  // an SDK without this method: NoSuchMethodError is pending
    std::lock_guard lock(mutex_);
    methods_.emplace(std::move(key), method);
    return method;
}

bool JavaObject::Failed(JNIEnv* env, Failure failure, const std::string& what) {
    std::optional<std::string> line = JavaException::Take(env, what);
    if (!line)
        return false;
    if (failure == Failure::Throw)
        throw std::runtime_error(*line);
    Debug::LogError(*line);
    return true;
}

// Without a Java environment or object a call answers neutrally, unless it must not fail.
void JavaObject::Unreachable(Failure failure, const char* name) {
    if (failure == Failure::Throw)
        throw std::runtime_error(std::string("Java: ") + name + ": no Java object to call");
}

}  // namespace hh
