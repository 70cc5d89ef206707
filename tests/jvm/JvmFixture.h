#pragma once
// The JNI bridge against the publisher's Java test double on a real JVM (one per process,
// started once by JvmEnvironment). Each test gets a scene with a running Loom, empty callback
// slots, a reset double and a fresh bridge; Settle() waits for the double's answers and runs
// the frame that hands them to the game.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaEnv.h"
#include "platform/java/JavaString.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "sdk/android/VRNNativeInterfaceAndroid.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::test {

class JvmFixture : public ::testing::Test {
protected:
    static constexpr const char* kDouble = "com/varno/vrn/VRNProxyJava";

    JvmFixture() : env(JavaEnv::Get()), doubleClass(env, kDouble) {
        Varno::VRNSDKCallback::ClearAll();
        Varno::StaticOtherConfig::IsDebugLog = true;
        scene.CreateObject("Loom").AddComponent<Varno::Loom>();
        CallDouble("reset");
        bridge = std::make_unique<Varno::VRNNativeInterfaceAndroid>();
    }
    ~JvmFixture() override {
        CallDouble("awaitIdle");
        Varno::VRNSDKCallback::ClearAll();
    }

    // A static method of the double with string, int and boolean arguments.
    template <class... Args>
    void CallDouble(const char* method, const char* signature, const Args&... args) {
        ASSERT_TRUE(doubleClass.CallStaticVoid(env, method, signature, args...)) << method;
    }
    void CallDouble(const char* method) { CallDouble(method, "()V"); }

    // The double's answers have been sent (queued by the proxies); the next frame runs them.
    void Settle() {
        CallDouble("awaitIdle");
        scene.Frame(1.0 / 60);
    }

    // What the double received since the last look, one call per entry.
    std::vector<std::string> Calls() {
        JavaLocalRef<jobject> text =
            doubleClass.CallStaticObject(env, "takeCalls", "()Ljava/lang/String;");
        std::vector<std::string> lines;
        std::istringstream in(JavaString::FromJava(env, static_cast<jstring>(text.get())));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The string argument `index` of the double's latest call.
    JavaLocalRef<jobject> LastArgument(int index) {
        return doubleClass.CallStaticObject(env, "lastArgument", "(I)Ljava/lang/Object;",
                                            int32_t{index});
    }

    // The double's text of a Java value: maps sorted, each value with its class.
    std::string Describe(jobject value) {
        JavaLocalRef<jobject> text = doubleClass.CallStaticObject(
            env, "describe", "(Ljava/lang/Object;)Ljava/lang/String;", value);
        return JavaString::FromJava(env, static_cast<jstring>(text.get()));
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const LogEntry& e : log.Entries())
            lines.push_back(e.message);
        return lines;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const LogEntry& e : log.Entries())
            if (e.level == LogLevel::Error)
                lines.push_back(e.message);
        return lines;
    }

    LogCapture log;
    JNIEnv* env;
    JavaClass doubleClass;
    Scene scene;
    std::unique_ptr<Varno::VRNNativeInterfaceAndroid> bridge;
};

}  // namespace hh::test
