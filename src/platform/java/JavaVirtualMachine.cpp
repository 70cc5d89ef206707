#include "platform/java/JavaVirtualMachine.h"

#include <dlfcn.h>
#include <jni.h>

#include <cstdlib>
#include <mutex>

#include "platform/java/JavaEnv.h"

#ifndef HH_LIBJVM_PATH
#define HH_LIBJVM_PATH ""
#endif

namespace hh {
namespace {

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

// libjvm under $JAVA_HOME, then the one the build found.
void* OpenLibJvm(std::string& tried) {
    std::vector<std::string> candidates;
    if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0')
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    if (*HH_LIBJVM_PATH != '\0')
        candidates.push_back(HH_LIBJVM_PATH);
    candidates.push_back("libjvm.so");
    for (const std::string& path : candidates) {
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL))
            return library;
        tried += (tried.empty() ? "" : ", ") + path;
    }
    return nullptr;
}

std::mutex g_startLock;

}  // namespace

bool JavaVirtualMachine::IsRunning() {
    return JavaEnv::Vm() != nullptr;
}

bool JavaVirtualMachine::Start(const Options& options, std::string& error) {
    std::lock_guard lock(g_startLock);
    if (IsRunning())
        return true;
    std::string tried;
    void* library = OpenLibJvm(tried);
    if (library == nullptr) {
        error = "no Java virtual machine (libjvm.so) found; tried " + tried;
        return false;
    }
    auto create = reinterpret_cast<CreateJavaVM>(dlsym(library, "JNI_CreateJavaVM"));
    if (create == nullptr) {
        error = "libjvm.so has no JNI_CreateJavaVM";
        return false;
    }
    std::vector<std::string> texts{"-Djava.class.path=" + options.classPath};
    texts.insert(texts.end(), options.extra.begin(), options.extra.end());
    std::vector<JavaVMOption> jvmOptions;
    for (std::string& text : texts)
        jvmOptions.push_back({text.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint status = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        error = "the Java virtual machine did not start (JNI error " + std::to_string(status) + ")";
        return false;
    }
    JavaEnv::SetVm(vm);  // never destroyed: DestroyJavaVM would wait for every Java thread
    return true;
}

}  // namespace hh
