#include "sdk/native/VRNNativeArguments.h"

#include <cmath>
#include <limits>

#include "platform/camera/Camera.h"

namespace hh::Varno {

NativeAdScreenRect VRNNativeArguments::NativeAdRect(const NativeAdFrame& frame,
                                                    const Camera* camera, int screenHeight) {
    glm::vec3 topLeft = frame.worldCorners[1];
    glm::vec3 bottomRight = frame.worldCorners[3];
    if (camera != nullptr) {
        topLeft = camera->WorldToScreenPoint(topLeft);
        bottomRight = camera->WorldToScreenPoint(bottomRight);
    }
    NativeAdScreenRect rect;
    rect.x = topLeft.x;
    rect.y = static_cast<float>(screenHeight) - topLeft.y;  // the Java side measures from the top
    rect.width = std::abs(bottomRight.x - topLeft.x);
    rect.height = std::abs(bottomRight.y - topLeft.y);
    return rect;
}

namespace {

constexpr int64_t kMaxValue = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinValue = std::numeric_limits<int64_t>::min();

// The integer part of f, saturated to the 64-bit range; NaN counts as 0.
int64_t SaturatingTruncate(float f) {
    if (std::isnan(f))
        return 0;
    // 2^63 is exactly representable; every float below it converts without overflow.
    constexpr float kLimit = 9223372036854775808.f;
    if (f >= kLimit)
        return kMaxValue;
    if (f < -kLimit)
        return kMinValue;
    return static_cast<int64_t>(f);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? kMaxValue : kMinValue;
    return sum;
}

}  // namespace

int64_t VRNNativeArguments::ShakeValue(int32_t type, float intensity) {
    // type + 1 in 64 bits, so the largest type does not wrap to the smallest.
    float scaled = static_cast<float>(static_cast<int64_t>(type) + 1) * intensity * 10.f;
    int64_t square = static_cast<int64_t>(type) * type;  // at most 2^62: fits
    int64_t bonus = square > kMaxValue / 20 ? kMaxValue : square * 20;
    return SaturatingAdd(SaturatingTruncate(scaled), bonus);
}

int32_t VRNNativeArguments::BannerAlignValue(VRNBannerAlign align) {
    return align == VRNBannerAlign::BannerCenterTopAlign ? 1 : 2;
}

std::string VRNNativeArguments::FunctionKeysText(const std::vector<FunctionType>& keys) {
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += "@";
        text += VRNEnumName(keys[i]);
    }
    return text;
}

}  // namespace hh::Varno
