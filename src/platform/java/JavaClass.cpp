#include "platform/java/JavaClass.h"

namespace hh {

JavaClass::JavaClass(JNIEnv* env, const char* name) : name_(name) {
    JavaLocalRef<jclass> found(env, env->FindClass(name));
    if (JavaException::CheckAndLog(env, std::string("class ") + name) || !found)
        return;
    class_ = JavaGlobalRef(env, found.get());
}

bool JavaClass::RegisterNatives(JNIEnv* env, const JNINativeMethod* methods, int count) {
    if (!class_)
        return false;
    if (env->RegisterNatives(get(), methods, count) == JNI_OK)
        return true;
    JavaException::CheckAndLog(env, "native methods of " + name_);
    return false;
}

jmethodID JavaClass::Method(JNIEnv* env, const char* method, const char* signature) {
    if (!class_)
        return nullptr;
    jmethodID id = env->GetMethodID(get(), method, signature);
    if (id == nullptr)
        JavaException::CheckAndLog(env, name_ + "." + method + signature);
    return id;
}

jmethodID JavaClass::StaticMethod(JNIEnv* env, const char* method, const char* signature) {
    if (!class_)
        return nullptr;
    jmethodID id = env->GetStaticMethodID(get(), method, signature);
    if (id == nullptr)
        JavaException::CheckAndLog(env, name_ + "." + method + signature);
    return id;
}

}  // namespace hh
