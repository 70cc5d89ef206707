#pragma once
// JavaLocalRef: a JNI local reference deleted when it goes out of scope, so loops that make
// Java objects (map entries, boxed values) never run out of local reference slots.

#include <jni.h>

#include <utility>

namespace hh {

template <class T = jobject>
class JavaLocalRef {
public:
    JavaLocalRef() = default;
    JavaLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    JavaLocalRef(JavaLocalRef&& other) noexcept
        : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    JavaLocalRef& operator=(JavaLocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            env_ = other.env_;
            ref_ = std::exchange(other.ref_, nullptr);
        }
        return *this;
    }
    JavaLocalRef(const JavaLocalRef&) = delete;
    JavaLocalRef& operator=(const JavaLocalRef&) = delete;
    ~JavaLocalRef() { Reset(); }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    // Gives up ownership (the caller deletes the reference or returns it to Java).
    T release() { return std::exchange(ref_, nullptr); }

private:
    void Reset() {
        if (ref_ != nullptr && env_ != nullptr)
            env_->DeleteLocalRef(ref_);
        ref_ = nullptr;
    }

    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

}  // namespace hh
