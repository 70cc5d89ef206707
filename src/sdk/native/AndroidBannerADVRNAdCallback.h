#pragma once
// Receives the banner's events (Java interface "com.varno.vrn.idal.IVRNAdCallback"). Called on
// the native side's thread; it only writes debug lines.

#include <cstdint>
#include <string>

namespace hh::Varno {

class AndroidBannerADVRNAdCallback {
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
