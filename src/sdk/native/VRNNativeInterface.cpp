#include "sdk/native/VRNNativeInterface.h"

#include <utility>

#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "sdk/facade/VRNSDKCallback.h"

namespace hh::Varno {
namespace {

std::unique_ptr<VRNNativeInterface>& TheInstance() {
    static std::unique_ptr<VRNNativeInterface> instance;
    return instance;
}

}  // namespace

VRNNativeInterface& VRNNativeInterface::Instance() {
    std::unique_ptr<VRNNativeInterface>& instance = TheInstance();
    // The desktop has no publisher SDK; the simulated one answers in its place.
    if (!instance)
        instance = std::make_unique<VRNNativeInterfaceSimulated>();
    return *instance;
}

std::unique_ptr<VRNNativeInterface> VRNNativeInterface::SetInstance(
    std::unique_ptr<VRNNativeInterface> instance) {
    return std::exchange(TheInstance(), std::move(instance));
}

void VRNNativeInterface::Init(std::function<void()> callback) {
    VRNSDKCallback::mInitCallback.Set(std::move(callback));
    SetEngineSDKVersion(EngineSDKVersion);
}

void VRNNativeInterface::SetGameFocusListener(std::function<void(bool)> callback) {
    VRNSDKCallback::mGameFocusCallback.Set(std::move(callback));
}

void VRNNativeInterface::SetRewardClickListener(std::function<void()> callback) {
    VRNSDKCallback::mRewardClickCallback.Set(std::move(callback));
}

}  // namespace hh::Varno
