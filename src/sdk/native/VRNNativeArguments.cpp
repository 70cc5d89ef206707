#include "sdk/native/VRNNativeArguments.h"

#include <cmath>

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

int64_t VRNNativeArguments::ShakeValue(int32_t type, float intensity) {
    float scaled = static_cast<float>(type + 1) * intensity * 10.f;
    return static_cast<int64_t>(scaled) + static_cast<int64_t>(type) * type * 20;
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
