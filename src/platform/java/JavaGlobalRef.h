#pragma once
// JavaGlobalRef: a JNI global reference, valid on every thread until it is destroyed. The
// references the bridge caches (classes, the SDK object, callback proxies) are kept for the
// life of the process.

#include <jni.h>

namespace hh {

class JavaGlobalRef {
public:
    JavaGlobalRef() = default;
    // Makes a global reference to ref (null stays null).
    JavaGlobalRef(JNIEnv* env, jobject ref);
    JavaGlobalRef(JavaGlobalRef&& other) noexcept;
    JavaGlobalRef& operator=(JavaGlobalRef&& other) noexcept;
    JavaGlobalRef(const JavaGlobalRef&) = delete;
    JavaGlobalRef& operator=(const JavaGlobalRef&) = delete;
    ~JavaGlobalRef();

    jobject get() const { return ref_; }
    jclass AsClass() const { return static_cast<jclass>(ref_); }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    jobject ref_ = nullptr;
};

}  // namespace hh
