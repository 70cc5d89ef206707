#pragma once
// Receives a rewarded advertisement's events (Java interface
// "com.varno.vrn.idal.IVRNRewardADCallback"). Called on the native side's thread. The native
// side sends either onReward or onShowFail for each request; each releases its own slot on
// the main thread. Clicks reach the click callback, which stays registered.

#include <cstdint>
#include <string>

namespace hh::Varno {

class AndroidRewardADVRNAdCallback {
public:
    void onClosed();
    void onClicked();
    void onSkip();
    void onLoaded();
    void onLoadFail(int32_t code, const std::string& msg);
    void onShow();
    void onShowFail(int32_t code, const std::string& msg);
    // isReward: the player watched long enough to earn the reward.
    void onReward(const std::string& msg, int32_t code, bool isReward);
};

}  // namespace hh::Varno
