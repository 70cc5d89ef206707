#include "platform/java/JavaEnv.h"

#include <atomic>

#include "platform/log/Debug.h"

namespace hh {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

}  // namespace

void JavaEnv::SetVm(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* JavaEnv::Vm() {
    return g_vm.load();
}

JNIEnv* JavaEnv::Get() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr)
        return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED)
        return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&env, &args) != JNI_OK) {
        Debug::LogError("Java: this thread could not be attached to the JVM.");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

}  // namespace hh
