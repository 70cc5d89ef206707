#include "platform/java/JavaSafeInsets.h"

#include <array>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaLocalRef.h"
#include "platform/log/Debug.h"

namespace hh {

std::optional<ScreenInsets> JavaSafeInsets::Read(JNIEnv* env, jobject activity) {
    JavaClass helper(env, kHelperClass);
    if (!helper)
        return std::nullopt;
    JavaLocalRef<jobject> answer =
        helper.CallStaticObject(env, "read", "(Ljava/lang/Object;)[I", activity);
    if (answer.get() == nullptr)
        return std::nullopt;  // not laid out yet, or the call failed (and said so)
    auto edges = static_cast<jintArray>(answer.get());
    std::array<jint, 4> px{};
    if (env->GetArrayLength(edges) != static_cast<jsize>(px.size())) {
        Debug::LogError(std::string(kHelperClass) +
                        ".read answered an array of another length than 4: no safe insets");
        return std::nullopt;
    }
    env->GetIntArrayRegion(edges, 0, static_cast<jsize>(px.size()), px.data());
    return ScreenInsets{px[0], px[1], px[2], px[3]};
}

bool JavaSafeInsets::Apply(JNIEnv* env, jobject activity) {
    std::optional<ScreenInsets> insets = Read(env, activity);
    if (insets)
        Screen::SetSafeInsets(*insets);
    return insets.has_value();
}

}  // namespace hh
