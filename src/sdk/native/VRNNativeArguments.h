#pragma once
// How the bridge turns call arguments into the values the publisher's Java SDK receives.
// Shared by every implementation of VRNNativeInterface so they all send the same values.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/facade/VRNEnums.h"
#include "sdk/native/NativeAdFrame.h"

namespace hh {
class Camera;
}

namespace hh::Varno {

class VRNNativeArguments {
public:
    // Projects the frame's top-left and bottom-right corners through camera (null: the corners
    // are screen pixels already) and measures y from the top of a screen screenHeight pixels
    // high.
    static NativeAdScreenRect NativeAdRect(const NativeAdFrame& frame, const Camera* camera,
                                           int screenHeight);
    // Integer part of (type + 1) * intensity * 10 in single precision, plus type * type * 20.
    // NaN intensity adds nothing; the result saturates at the 64-bit limits instead of
    // wrapping (infinite or huge intensities, extreme types).
    static int64_t ShakeValue(int32_t type, float intensity);
    // 1 for the top banner, 2 for every other alignment.
    static int32_t BannerAlignValue(VRNBannerAlign align);
    // Member names joined by "@" in list order; "" for an empty list.
    static std::string FunctionKeysText(const std::vector<FunctionType>& keys);
};

}  // namespace hh::Varno
