#pragma once
// Analytics: turns the SDK layer's maps into Java hash maps for the publisher's SDK.
//
// ToJavaHashMap(map of string to string): a "java.util.HashMap" with every entry, in the map's
// order. The general converter takes values of any type: 32-bit integers become Integer,
// 64-bit integers Long, floats Float, doubles Double, strings String, booleans Integer 1 or 0,
// lists (std::vector<std::any>) ArrayList of converted items; any other value is dropped with
// the log line "不支持加入<type>类型,此kv对被丢弃". Local references are deleted as the loops go,
// so maps of any size fit in JNI's local reference table. A failure gives a null reference.

#include <jni.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/java/JavaLocalRef.h"

namespace hh::Varno {

class Analytics {
public:
    using AnyMap = std::map<std::string, std::any>;
    using AnyList = std::vector<std::any>;

    // Java classes are looked up on first use: call first on the main thread.
    static JavaLocalRef<jobject> ToJavaHashMap(JNIEnv* env,
                                               const std::map<std::string, std::string>& map);
    static JavaLocalRef<jobject> ToJavaHashMap(JNIEnv* env, const AnyMap& map);
    // One value as its Java object; null when the type is not supported (after the log line).
    static JavaLocalRef<jobject> ToJavaObject(JNIEnv* env, const std::any& value);
};

}  // namespace hh::Varno
