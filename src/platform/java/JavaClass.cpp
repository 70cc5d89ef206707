/*
 * Looks up Java classes and their methods through JNI and holds each class by a global reference.
 * Preload stores classes by name in a map shared by the process, and the constructor tries that
 * map before asking FindClass. A failed lookup leaves class_ empty, and the other methods then
 * return false or null.
 */
#include "platform/java/JavaClass.h"

#include <map>
#include <mutex>

#include "platform/scene/ProcessLifetime.h"

namespace hh {
namespace {

// Classes found by Preload, by name; kept for the life of the process.
struct Preloaded {
    // Guards classes, as Preload and constructors may run on different threads.
    std::mutex mutex;
    std::map<std::string, JavaGlobalRef, std::less<>> classes;
};

Preloaded& ThePreloaded() {
    static ProcessLifetime<Preloaded> preloaded;
    return *preloaded;
}

// A new local reference to the preloaded class, or null.
jclass FindPreloaded(JNIEnv* env, const char* name) {
    Preloaded& preloaded = ThePreloaded();
    std::lock_guard lock(preloaded.mutex);
    auto found = preloaded.classes.find(std::string_view(name));
    if (found == preloaded.classes.end())
        return nullptr;
    // The local reference is made under the lock, so a Preload of the same name cannot replace the
    // global one meanwhile.
    return static_cast<jclass>(env->NewLocalRef(found->second.get()));
}

}  // namespace

// FindClass on a thread attached from native code usually cannot see the app's own classes, so
// preload them from a thread that can. Use the same spelling of name later, as the map compares it
// exactly.
bool JavaClass::Preload(JNIEnv* env, const char* name) {
    JavaLocalRef<jclass> found(env, env->FindClass(name));
    if (JavaException::CheckAndLog(env, std::string("class ") + name) || !found)
        return false;
    Preloaded& preloaded = ThePreloaded();
    std::lock_guard lock(preloaded.mutex);
    preloaded.classes.insert_or_assign(name, JavaGlobalRef(env, found.get()));
    return true;
}

JavaClass::JavaClass(JNIEnv* env, const char* name) : name_(name) {
    if (jclass preloaded = FindPreloaded(env, name)) {
        JavaLocalRef<jclass> local(env, preloaded);
        // The object takes its own global reference, independent of the map's entry.
        class_ = JavaGlobalRef(env, local.get());
        return;
    }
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
    // A failed lookup leaves a Java exception pending, so it is dealt with before further JNI
    // calls.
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
