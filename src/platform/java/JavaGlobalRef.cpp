#include "platform/java/JavaGlobalRef.h"

#include <utility>

#include "platform/java/JavaEnv.h"

namespace hh {

JavaGlobalRef::JavaGlobalRef(JNIEnv* env, jobject ref)
    : ref_(ref != nullptr ? env->NewGlobalRef(ref) : nullptr) {}

JavaGlobalRef::JavaGlobalRef(JavaGlobalRef&& other) noexcept
    : ref_(std::exchange(other.ref_, nullptr)) {}

JavaGlobalRef& JavaGlobalRef::operator=(JavaGlobalRef&& other) noexcept {
    if (this != &other) {
        JavaGlobalRef old(std::move(*this));
        ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
}

JavaGlobalRef::~JavaGlobalRef() {
    if (ref_ == nullptr)
        return;
    if (JNIEnv* env = JavaEnv::Get())
        env->DeleteGlobalRef(ref_);
}

}  // namespace hh
