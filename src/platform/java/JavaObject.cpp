#include "platform/java/JavaObject.h"

#include "platform/java/JavaLocalRef.h"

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
    if (method == nullptr) {
        // An SDK without this method: NoSuchMethodError is pending.
        JavaException::CheckAndLog(env, key);
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    methods_.emplace(std::move(key), method);
    return method;
}

}  // namespace hh
