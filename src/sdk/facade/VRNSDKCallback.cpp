/*
 * Puts each callback into its static slot, moving it in and replacing one that is still waiting.
 * Passing an empty function therefore empties the slot.
 */
#include "sdk/facade/VRNSDKCallback.h"

#include <utility>

namespace hh::Varno {

void VRNSDKCallback::SetInitCallback(CallbackSlot<>::Callback callback) {
    mInitCallback.Set(std::move(callback));
}

void VRNSDKCallback::SetGameFocusCallback(CallbackSlot<bool>::Callback callback) {
    mGameFocusCallback.Set(std::move(callback));
}

void VRNSDKCallback::SetVRNCommonCallback(
    CallbackSlot<CommonCallbackCode, std::string>::Callback callback) {
    mVRNCommonCallback.Set(std::move(callback));
}

void VRNSDKCallback::SetVRNUserSourceCallback(CallbackSlot<bool, std::string>::Callback callback) {
    mVRNUserSourceCallback.Set(std::move(callback));
}

// Fills a different slot from the two-argument overload, so both listeners can be waiting at the
// same time.
void VRNSDKCallback::SetVRNUserSourceCallback(
    CallbackSlot<bool, std::string, std::string>::Callback callback) {
    mVRNUserSourceCallbackWithCampaignName.Set(std::move(callback));
}

void VRNSDKCallback::SetFunctionSwitchCalllback(
    CallbackSlot<FunctionType, bool>::Callback callback) {
    mFunctionSwitchCalllback.Set(std::move(callback));
}

void VRNSDKCallback::SetRewardClickCallback(CallbackSlot<>::Callback callback) {
    mRewardClickCallback.Set(std::move(callback));
}

// Each slot is locked by itself, so a call that arrives midway can still find a later slot filled,
// and a callback already taken out still runs. A new slot has to be added here by hand.
void VRNSDKCallback::ClearAll() {
    mInitCallback.Clear();
    mGameFocusCallback.Clear();
    mRewardClickCallback.Clear();
    mRewardCallback.Clear();
    mRewardShowFailedCallback.Clear();
    mInterAdCallback.Clear();
    mVRNCommonCallback.Clear();
    mVRNUserSourceCallback.Clear();
    mVRNUserSourceCallbackWithCampaignName.Clear();
    mFunctionSwitchCalllback.Clear();
}

}  // namespace hh::Varno
