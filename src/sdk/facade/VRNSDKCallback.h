#pragma once
// The pending callbacks of SDK requests, one slot per kind. The native side's answers arrive
// through the callback proxies, which call the slots (see the proxies for the thread each
// slot is called on). One-shot slots are emptied before their callback runs.

#include <string>

#include "sdk/facade/CallbackSlot.h"
#include "sdk/facade/VRNEnums.h"

namespace hh::Varno {

class VRNSDKCallback {
public:
    // Init success or failure; one-shot; main thread.
    static inline CallbackSlot<> mInitCallback;
    // Pause (false) and resume (true); kept; main thread.
    static inline CallbackSlot<bool> mGameFocusCallback;
    // A click on a rewarded advertisement; kept; main thread.
    static inline CallbackSlot<> mRewardClickCallback;
    // Rewarded result, true when the reward was earned; one-shot; main thread.
    static inline CallbackSlot<bool> mRewardCallback;
    // A rewarded advertisement could not be shown; one-shot; main thread.
    static inline CallbackSlot<> mRewardShowFailedCallback;
    // An interstitial closed or could not be shown; one-shot; main thread.
    static inline CallbackSlot<> mInterAdCallback;
    // One-shot; called on the native thread.
    static inline CallbackSlot<CommonCallbackCode, std::string> mVRNCommonCallback;
    // (organic, source); one-shot; called on the native thread.
    static inline CallbackSlot<bool, std::string> mVRNUserSourceCallback;
    // (organic, source, campaign); one-shot; called on the native thread.
    static inline CallbackSlot<bool, std::string, std::string>
        mVRNUserSourceCallbackWithCampaignName;
    // Every switch result; kept; called on the native thread.
    static inline CallbackSlot<FunctionType, bool> mFunctionSwitchCalllback;

    static void SetInitCallback(CallbackSlot<>::Callback callback);
    static void SetGameFocusCallback(CallbackSlot<bool>::Callback callback);
    static void SetVRNCommonCallback(
        CallbackSlot<CommonCallbackCode, std::string>::Callback callback);
    static void SetVRNUserSourceCallback(CallbackSlot<bool, std::string>::Callback callback);
    static void SetVRNUserSourceCallback(
        CallbackSlot<bool, std::string, std::string>::Callback callback);
    static void SetFunctionSwitchCalllback(CallbackSlot<FunctionType, bool>::Callback callback);
    static void SetRewardClickCallback(CallbackSlot<>::Callback callback);

    // Empties every slot (a fresh start for tests and for a restarted bridge).
    static void ClearAll();
};

}  // namespace hh::Varno
