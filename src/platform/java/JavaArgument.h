#pragma once
// JavaArgument: one C++ argument made ready for a JNI call through "..." (CallVoidMethod and
// friends). Strings become Java strings (deleted after the call); floats travel as doubles and
// booleans as ints, the way C varargs promote them and JNI reads them back.

#include <jni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/java/JavaLocalRef.h"
#include "platform/java/JavaString.h"

namespace hh {

template <class T>
class JavaArgument;

template <>
class JavaArgument<std::string> {
public:
    JavaArgument(JNIEnv* env, std::string_view text) : ref_(env, JavaString::ToJava(env, text)) {}
    jstring value() const { return ref_.get(); }

private:
    JavaLocalRef<jstring> ref_;
};

template <>
class JavaArgument<int32_t> {
public:
    JavaArgument(JNIEnv*, int32_t v) : v_(v) {}
    jint value() const { return v_; }

private:
    jint v_;
};

template <>
class JavaArgument<int64_t> {
public:
    JavaArgument(JNIEnv*, int64_t v) : v_(v) {}
    jlong value() const { return v_; }

private:
    jlong v_;
};

template <>
class JavaArgument<float> {
public:
    JavaArgument(JNIEnv*, float v) : v_(v) {}
    double value() const { return v_; }

private:
    double v_;
};

template <>
class JavaArgument<bool> {
public:
    JavaArgument(JNIEnv*, bool v) : v_(v ? JNI_TRUE : JNI_FALSE) {}
    int value() const { return v_; }

private:
    int v_;
};

// A Java object the caller owns (a proxy, a map); passed as it is.
template <>
class JavaArgument<jobject> {
public:
    JavaArgument(JNIEnv*, jobject v) : v_(v) {}
    jobject value() const { return v_; }

private:
    jobject v_;
};

// Which JavaArgument a C++ argument type uses.
template <class T>
struct JavaArgumentOf {
    using type = JavaArgument<T>;
};
template <>
struct JavaArgumentOf<const char*> {
    using type = JavaArgument<std::string>;
};
template <>
struct JavaArgumentOf<std::string_view> {
    using type = JavaArgument<std::string>;
};
template <size_t N>
struct JavaArgumentOf<char[N]> {
    using type = JavaArgument<std::string>;
};
template <class T>
requires std::is_convertible_v<T, jobject> &&
    (!std::is_same_v<T, jobject>)&&(!std::is_same_v<T, const char*>)struct JavaArgumentOf<T> {
    using type = JavaArgument<jobject>;
};

}  // namespace hh
