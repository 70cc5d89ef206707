#include "sdk/native/VRNNativeArguments.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh::test {
namespace {

using namespace Varno;

TEST(VRNNativeArguments, ShakeStrength) {
    EXPECT_EQ(VRNNativeArguments::ShakeValue(1, 0.5f), 30);
    EXPECT_EQ(VRNNativeArguments::ShakeValue(0, 1.0f), 10);
    EXPECT_EQ(VRNNativeArguments::ShakeValue(2, 0.0f), 80);
    EXPECT_EQ(VRNNativeArguments::ShakeValue(0, 0.19f), 1);  // integer part, not rounded
}

TEST(VRNNativeArguments, BannerAlignment) {
    EXPECT_EQ(VRNNativeArguments::BannerAlignValue(VRNBannerAlign::BannerCenterBottomAlign), 2);
    EXPECT_EQ(VRNNativeArguments::BannerAlignValue(VRNBannerAlign::BannerCenterTopAlign), 1);
}

TEST(VRNNativeArguments, FunctionKeysJoinedInListOrder) {
    using F = FunctionType;
    EXPECT_EQ(VRNNativeArguments::FunctionKeysText({F::Function_IA, F::Function_name}),
              "Function_IA@Function_name");
    EXPECT_EQ(VRNNativeArguments::FunctionKeysText({F::Function_other3}), "Function_other3");
    EXPECT_EQ(VRNNativeArguments::FunctionKeysText({}), "");
}

TEST(VRNNativeArguments, OverlayFrameIsMeasuredFromTheTopOfTheScreen) {
    NativeAdFrame frame;
    frame.worldCorners = {glm::vec3(100, 1500, 0), glm::vec3(100, 1700, 0), glm::vec3(500, 1700, 0),
                          glm::vec3(500, 1500, 0)};
    EXPECT_EQ(VRNNativeArguments::NativeAdRect(frame, nullptr, 1920),
              (NativeAdScreenRect{100, 220, 400, 200}));
}

TEST(VRNNativeArguments, CameraFrameIsProjectedFirst) {
    Scene scene;
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    // A frame straight ahead of the camera, centred: its projection is centred on screen.
    NativeAdFrame frame;
    frame.worldCorners = {glm::vec3(-1, -1, 10), glm::vec3(-1, 1, 10), glm::vec3(1, 1, 10),
                          glm::vec3(1, -1, 10)};
    glm::vec3 topLeft = camera.WorldToScreenPoint(frame.worldCorners[1]);
    glm::vec3 bottomRight = camera.WorldToScreenPoint(frame.worldCorners[3]);
    NativeAdScreenRect rect = VRNNativeArguments::NativeAdRect(frame, &camera, 960);
    EXPECT_FLOAT_EQ(rect.x, topLeft.x);
    EXPECT_FLOAT_EQ(rect.y, 960 - topLeft.y);
    EXPECT_FLOAT_EQ(rect.width, bottomRight.x - topLeft.x);
    EXPECT_FLOAT_EQ(rect.height, topLeft.y - bottomRight.y);
    EXPECT_NEAR(rect.x + rect.width / 2, camera.pixelWidth() / 2.f, 0.01f);
}

}  // namespace
}  // namespace hh::test
