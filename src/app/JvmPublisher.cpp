/*
 * Hosts a Java virtual machine inside the process and sends the publisher calls to the Java class
 * named by kDouble. Create starts the machine, hands that class its settings through CallDouble
 * and then constructs the publisher, whose base class gets the same class name. The overrides
 * forward to the base class and write one event-log line. Advertisement requests log first,
 * forward, then block in WaitUntilIdle; the native-ad, analytics and level calls forward first,
 * log afterwards and do not wait.
 */
#include "app/JvmPublisher.h"

#include <cstdlib>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaEnv.h"
#include "platform/java/JavaVirtualMachine.h"
#include "platform/log/EventLog.h"
#include "sdk/desktop/SimulatedAdOutcome.h"
#include "sdk/facade/VRNEnums.h"

#ifndef HH_JVM_CLASSPATH
#define HH_JVM_CLASSPATH ""
#endif

namespace hh {
namespace {

constexpr const char* kDouble = "com/varno/vrn/VRNProxyJava";

// Our proxy classes and the double, as the build placed them; $HH_JVM_CLASSPATH overrides.
std::string ClassPath() {
    // A variable that is set but empty counts as unset, so the path compiled in as
    // HH_JVM_CLASSPATH is used then too.
    const char* path = std::getenv("HH_JVM_CLASSPATH");
    return path != nullptr && *path != '\0' ? path : HH_JVM_CLASSPATH;
}

// Looks the class up anew on each call. False means that the class was not found, in which case &&
// skips the call, or that the call itself reported failure.
bool CallDouble(const char* method, const char* signature, const std::string& text) {
    JNIEnv* env = JavaEnv::Get();
    JavaClass type(env, kDouble);
    return type && type.CallStaticVoid(env, method, signature, text);
}

}  // namespace

std::unique_ptr<JvmPublisher> JvmPublisher::Create(const std::string& rewardedOutcome,
                                                   std::string& error) {
    JavaVirtualMachine::Options options;
    options.classPath = ClassPath();
    options.extra = {"-Xmx128m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1"};
    if (!JavaVirtualMachine::Start(options, error))
        return nullptr;
    // A fault (--ads never, both, ...) misbehaves with every advertisement; the rest answer.
    const bool fault = !Varno::ParseSimulatedAdOutcome(rewardedOutcome).has_value();
    // A fault name is not an outcome, so it travels through setFault while the outcome falls back
    // to "earned". With "never" the double gets outcome "earned" and fault "never"; with a name
    // that parses as an outcome it gets that name and fault "none". If the first call fails, ||
    // skips the second and both cases share one message.
    if (!CallDouble("setRewardedOutcome", "(Ljava/lang/String;)V",
                    fault ? std::string("earned") : rewardedOutcome) ||
        !CallDouble("setFault", "(Ljava/lang/String;)V", fault ? rewardedOutcome : "none")) {
        error = "the publisher test double (" + std::string(kDouble) +
                ") is not on the class path " + options.classPath;
        return nullptr;
    }
    try {
        // An exception thrown while constructing becomes a null result with error set, the same
        // contract as the failures above.
        auto publisher = std::make_unique<JvmPublisher>();
        // Keeps the setting as given, even a fault name, because the rewarded log lines print it.
        publisher->rewardedOutcome_ = rewardedOutcome;
        publisher->interstitialEnd_ = fault ? rewardedOutcome : "closed";
        return publisher;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

JvmPublisher::JvmPublisher() : VRNNativeInterfaceAndroid(kDouble) {}

// The waiting happens inside the Java method awaitIdle; this side sets no time limit.
void JvmPublisher::WaitUntilIdle() {
    JNIEnv* env = JavaEnv::Get();
    static JavaClass type(env, kDouble);  // found once, on the main thread
    type.CallStaticVoid(env, "awaitIdle", "()V");
}

// The event-log lines of the simulated publisher, at the same calls.
void JvmPublisher::RemoveNativeAd() {
    VRNNativeInterfaceAndroid::RemoveNativeAd();
    EventLog::Write("ad native hide");
}

void JvmPublisher::ShowNativeAd(const Varno::NativeAdFrame& frame, const Camera* camera,
                                const std::string& placement) {
    VRNNativeInterfaceAndroid::ShowNativeAd(frame, camera, placement);
    EventLog::Write("ad native show");
}

void JvmPublisher::showInterstitialAd() {
    // Written before the request, so this line stands ahead of anything logged as a result of it.
    // The other advertisement requests keep the same order.
    EventLog::Write("ad interstitial closed");
    VRNNativeInterfaceAndroid::showInterstitialAd();
    WaitUntilIdle();  // answered at once, as the simulated publisher answers
}

void JvmPublisher::showInterstitialAd(const std::string& placement, Varno::IVADType type) {
    EventLog::Write("ad interstitial " + placement + " " + interstitialEnd_);
    VRNNativeInterfaceAndroid::showInterstitialAd(placement, type);
    WaitUntilIdle();  // answered at once, as the simulated publisher answers
}

void JvmPublisher::showRewardAd(const std::string& placement, int32_t itemCount) {
    // Logs the outcome the run was configured with, not one read back from the answer.
    EventLog::Write("ad rewarded " + placement + " " + rewardedOutcome_);
    VRNNativeInterfaceAndroid::showRewardAd(placement, itemCount);
    WaitUntilIdle();  // answered at once, as the simulated publisher answers
}

void JvmPublisher::showRewardAd(const std::string& placement, int32_t itemCount,
                                const StringMap& extra) {
    EventLog::Write("ad rewarded " + placement + " " + rewardedOutcome_);
    VRNNativeInterfaceAndroid::showRewardAd(placement, itemCount, extra);
    WaitUntilIdle();  // answered at once, as the simulated publisher answers
}

void JvmPublisher::showVideoAd(const std::string& placement, int32_t itemCount) {
    EventLog::Write("ad video " + placement + " closed");
    VRNNativeInterfaceAndroid::showVideoAd(placement, itemCount);
    WaitUntilIdle();  // answered at once, as the simulated publisher answers
}

void JvmPublisher::onEvent(const std::string& name) {
    VRNNativeInterfaceAndroid::onEvent(name);
    EventLog::Write("analytics event " + name);
}

void JvmPublisher::onEvent(const std::string& name, const std::string& key,
                           const std::string& value) {
    VRNNativeInterfaceAndroid::onEvent(name, key, value);
    EventLog::Write("analytics event " + name + " " + key + "=" + value);
}

void JvmPublisher::onEvent(const std::string& name, const std::string& key1,
                           const std::string& value1, const std::string& key2,
                           const std::string& value2) {
    VRNNativeInterfaceAndroid::onEvent(name, key1, value1, key2, value2);
    EventLog::Write("analytics event " + name + " " + key1 + "=" + value1 + " " + key2 + "=" +
                    value2);
}

void JvmPublisher::onEvent(const std::string& name, const StringMap& values) {
    VRNNativeInterfaceAndroid::onEvent(name, values);
    // Pairs follow the iteration order of the map, each with a leading space, so a=1 and b=2 give
    // " a=1 b=2" as in the two-pair overload, and an empty map leaves no trailing space.
    std::string pairs;
    for (const auto& [key, value] : values)
        pairs += " " + key + "=" + value;
    EventLog::Write("analytics event " + name + pairs);
}

void JvmPublisher::LevelStart(const std::string& level) {
    VRNNativeInterfaceAndroid::LevelStart(level);
    EventLog::Write("analytics levelStart " + level);
}

void JvmPublisher::LevelEnd(const std::string& level, Varno::StageResult result) {
    VRNNativeInterfaceAndroid::LevelEnd(level, result);
    EventLog::Write("analytics levelEnd " + level + " " + VRNEnumName(result));
}

}  // namespace hh
