/*
 * Holds the one bridge to the publisher's SDK, built on first request, and the start-up steps that
 * bridges share. Callbacks given to Init and to the listener setters are kept in VRNSDKCallback
 * slots, not in the bridge, so replacing the bridge leaves them registered. InitVersionAndProxies
 * stores the init callback and reports the wrapper version before it hands over the proxies.
 */
#include "sdk/native/VRNNativeInterface.h"

#include <utility>

#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/AndroidBannerADVRNAdCallback.h"
#include "sdk/native/AndroidInterADVRNAdCallback.h"
#include "sdk/native/AndroidRewardADVRNAdCallback.h"
#include "sdk/native/AndroidVRNCommonCalllback.h"

// The publisher of this build, chosen by the build (src/sdk/CMakeLists.txt).
#if defined(HH_PUBLISHER_ANDROID)
#include "sdk/android/VRNNativeInterfaceAndroid.h"
#elif defined(HH_PUBLISHER_SIMULATED)
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#else
#error \
    "No publisher bridge for this build: Android builds use the JNI bridge (HH_PUBLISHER_ANDROID), the desktop the simulated publisher (HH_PUBLISHER_SIMULATED)."
#endif

namespace hh::Varno {
namespace {

// Returned by reference so that Instance and SetInstance fill and replace the same pointer. As a
// function-local static it is constructed on first use, even when that comes from another static's
// initialiser.
std::unique_ptr<VRNNativeInterface>& TheInstance() {
    static std::unique_ptr<VRNNativeInterface> instance;
    return instance;
}

}  // namespace

VRNNativeInterface& VRNNativeInterface::Instance() {
    std::unique_ptr<VRNNativeInterface>& instance = TheInstance();
    if (!instance) {
#if defined(HH_PUBLISHER_ANDROID)
        instance = std::make_unique<VRNNativeInterfaceAndroid>();
#else
        // The desktop has no publisher SDK; the simulated one answers in its place.
        instance = std::make_unique<VRNNativeInterfaceSimulated>();
#endif
    }
    return *instance;
}

std::unique_ptr<VRNNativeInterface> VRNNativeInterface::SetInstance(
    std::unique_ptr<VRNNativeInterface> instance) {
    // Ownership of the old bridge passes to the caller. If the result is ignored the old bridge is
    // destroyed at once, and references taken from an earlier Instance() dangle.
    return std::exchange(TheInstance(), std::move(instance));
}

void VRNNativeInterface::Init(std::function<void()> callback) {
    // The slot is filled before the call into the SDK, so an early answer already finds its
    // callback.
    VRNSDKCallback::mInitCallback.Set(std::move(callback));
    SetEngineSDKVersion(EngineSDKVersion);
}

void VRNNativeInterface::InitVersionAndProxies(std::function<void()> callback) {
    VRNDebugger::LogDebug("init ----- 00");
    // The qualified name bypasses virtual dispatch: a bridge whose overriding Init calls this
    // method would otherwise be entered again without end.
    VRNNativeInterface::Init(std::move(callback));
    VRNDebugger::LogDebug("init ----- 01");
    SetBannerAdCallback(std::make_shared<AndroidBannerADVRNAdCallback>());
    VRNDebugger::LogDebug("init ----- 01 ------- a");
    setInterstitalAdCallback(std::make_shared<AndroidInterADVRNAdCallback>());
    VRNDebugger::LogDebug("init ----- 01 ------- b");
    SetRewardAdCallback(std::make_shared<AndroidRewardADVRNAdCallback>());
    VRNDebugger::LogDebug("init ----- 01 ------- c");
    SetSDKCommonCallback(std::make_shared<AndroidVRNCommonCalllback>());
    VRNDebugger::LogDebug("init ----- 01 ------- d");
}

void VRNNativeInterface::SetGameFocusListener(std::function<void(bool)> callback) {
    VRNSDKCallback::mGameFocusCallback.Set(std::move(callback));
}

void VRNNativeInterface::SetRewardClickListener(std::function<void()> callback) {
    VRNSDKCallback::mRewardClickCallback.Set(std::move(callback));
}

}  // namespace hh::Varno
