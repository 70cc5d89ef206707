#pragma once
// What VarnoSDKManager needs from the game and the UI, handed in by the app once the scene is
// loaded.

#include <functional>

#include "sdk/native/NativeAdFrame.h"

namespace hh {

class Component;

struct VarnoSDKGameHooks {
    // The screen frame of a native-advertisement image (its world corners; screen pixels on a
    // screen-space canvas). Without it, the frame is an empty rectangle at the image object's
    // position.
    std::function<Varno::NativeAdFrame(const Component& image)> nativeAdFrameOf;
};

}  // namespace hh
