#pragma once
// Receives an interstitial's events (Java interface "com.varno.vrn.idal.IVRNAdCallback").
// Called on the native side's thread. Closing and failing to show both release the pending
// interstitial callback on the main thread, so the game goes on either way.

#include <cstdint>
#include <string>

namespace hh::Varno {

class AndroidInterADVRNAdCallback {
public:
    void onClosed();
    void onClicked();
    void onSkip();
    void onLoaded();
    void onLoadFail(int32_t code, const std::string& msg);
    void onShow();
    void onShowFail(int32_t code, const std::string& msg);
};

}  // namespace hh::Varno
