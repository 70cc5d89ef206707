/*
 * Converts C++ maps and std::any values into Java objects through JNI. The string-map overload
 * wraps its entries in std::any and hands them to the general map overload, which converts each
 * value with ToJavaObject. A list value goes through ToJavaList, which calls ToJavaObject again
 * for its items, so lists may nest. Class and method lookups are shared in one JavaTypes object,
 * built on first use. A value that gives no Java object is left out, whereas an exception while
 * filling a collection abandons that whole collection.
 */
#include "sdk/android/Analytics.h"

#include <cstdint>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaString.h"
#include "platform/log/Debug.h"
#include "platform/scene/ProcessLifetime.h"
#include "platform/scene/TypeName.h"

namespace hh::Varno {
namespace {

// The Java classes the converter builds, found once and kept for the life of the process.
struct JavaTypes {
    JavaClass hashMap, arrayList, integer, longType, floatType, doubleType;
    jmethodID put = nullptr, add = nullptr;
    bool ready = false;

    explicit JavaTypes(JNIEnv* env)
        : hashMap(env, "java/util/HashMap"),
          arrayList(env, "java/util/ArrayList"),
          integer(env, "java/lang/Integer"),
          longType(env, "java/lang/Long"),
          floatType(env, "java/lang/Float"),
          doubleType(env, "java/lang/Double") {
        put =
            hashMap.Method(env, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        add = arrayList.Method(env, "add", "(Ljava/lang/Object;)Z");
        // hashMap and arrayList are checked only through their method IDs. Strings need no class
        // here because JavaString makes them.
        ready = put != nullptr && add != nullptr && integer && longType && floatType && doubleType;
    }
};

JavaTypes& Types(JNIEnv* env) {
    // The static is built once, with the env of the first caller; the env of later calls is not
    // used for lookups.
    static ProcessLifetime<JavaTypes> types(env);
    return *types;
}

template <class T>
const T* As(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact stored type, so a short or an unsigned int is not taken for int32_t.
    return std::any_cast<T>(&value);
}

JavaLocalRef<jobject> ToJavaList(JNIEnv* env, const Analytics::AnyList& list) {
    JavaTypes& types = Types(env);
    JavaLocalRef<jobject> array = types.arrayList.New(env, "()V");
    if (!array)
        return {};
    for (const std::any& item : list) {
        JavaLocalRef<jobject> value = Analytics::ToJavaObject(env, item);
        // A skipped item leaves no gap: a list of 1, an unsupported value and 3 becomes a Java
        // list of 1 and 3, so indices can shift.
        if (!value)
            continue;
        env->CallBooleanMethod(array.get(), types.add, value.get());
        if (JavaException::CheckAndLog(env, "ArrayList.add"))
            return {};
    }
    return array;
}

}  // namespace

JavaLocalRef<jobject> Analytics::ToJavaObject(JNIEnv* env, const std::any& value) {
    JavaTypes& types = Types(env);
    if (!types.ready)
        return {};
    if (const auto* v = As<int32_t>(value))
        return types.integer.New(env, "(I)V", *v);
    if (const auto* v = As<int64_t>(value))
        return types.longType.New(env, "(J)V", *v);
    if (const auto* v = As<float>(value))
        return types.floatType.New(env, "(F)V", *v);
    if (const auto* v = As<double>(value)) {
        jmethodID make = types.doubleType.Method(env, "<init>", "(D)V");
        return make ? JavaLocalRef<jobject>(env, env->NewObject(types.doubleType.get(), make, *v))
                    : JavaLocalRef<jobject>();
    }
    if (const auto* v = As<std::string>(value))
        return JavaLocalRef<jobject>(env, JavaString::ToJava(env, *v));
    // A string literal put into std::any is stored as const char*, not as std::string, so it needs
    // its own case.
    if (const auto* v = As<const char*>(value))
        return JavaLocalRef<jobject>(env, JavaString::ToJava(env, *v));
    if (const auto* v = As<bool>(value))
        return types.integer.New(env, "(I)V", int32_t{*v ? 1 : 0});
    if (const auto* v = As<AnyList>(value))
        return ToJavaList(env, *v);
    // An empty std::any also ends here, since its type is void and matches none of the cases.
    Debug::Log("不支持加入" + TypeNameOf(value.type()) + "类型,此kv对被丢弃");
    return {};
}

JavaLocalRef<jobject> Analytics::ToJavaHashMap(JNIEnv* env,
                                               const std::map<std::string, std::string>& map) {
    AnyMap values;
    for (const auto& [key, value] : map)
        values.emplace(key, value);
    return ToJavaHashMap(env, values);
}

JavaLocalRef<jobject> Analytics::ToJavaHashMap(JNIEnv* env, const AnyMap& map) {
    JavaTypes& types = Types(env);
    if (!types.ready)
        return {};
    JavaLocalRef<jobject> hashMap = types.hashMap.New(env, "()V");
    if (!hashMap)
        return {};
    for (const auto& [key, value] : map) {
        JavaLocalRef<jobject> javaValue = ToJavaObject(env, value);
        if (!javaValue)
            continue;
        JavaLocalRef<jstring> javaKey(env, JavaString::ToJava(env, key));
        // HashMap.put returns the value it replaced; holding that in a JavaLocalRef frees the
        // reference in each round of the loop.
        JavaLocalRef<jobject> previous(
            env, env->CallObjectMethod(hashMap.get(), types.put, javaKey.get(), javaValue.get()));
        if (JavaException::CheckAndLog(env, "HashMap.put"))
            return {};
    }
    return hashMap;
}

}  // namespace hh::Varno
