/*
 * Checks the conversions that turn game-side values into the plain numbers, text and screen
 * rectangles used by native calls. The functions are static and each result follows from the
 * arguments alone, so most tests need no setup; only the camera test builds a scene.
 */
#include "sdk/native/VRNNativeArguments.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/camera/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh::test {
namespace {

using namespace Varno;

// The expected values follow type * type * 20 + (type + 1) * 10 * intensity. For type 1 and
// intensity 0.5 that is 20 + 10 = 30; for type 0 and 0.19 it is 1.9, cut to 1.
TEST(VRNNativeArguments, ShakeStrength) {
    EXPECT_EQ(VRNNativeArguments::ShakeValue(1, 0.5f), 30);
    EXPECT_EQ(VRNNativeArguments::ShakeValue(0, 1.0f), 10);
    EXPECT_EQ(VRNNativeArguments::ShakeValue(2, 0.0f), 80);
    EXPECT_EQ(VRNNativeArguments::ShakeValue(0, 0.19f), 1);  // integer part, not rounded
}

// Intensities and types the game never sends still give a defined value (under UBSan an
// out-of-range float cast or a wrapped int aborts the test).
TEST(VRNNativeArguments, ShakeStrengthOfExtremeArguments) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        int32_t type;
        float intensity;
        int64_t expected;
    };
    // The two terms are limited to the 64-bit range separately and then added, again within that
    // range. NaN counts as 0, leaving 20 for type 1. With type 2 and minus infinity the second
    // term stops at kMin and the first still adds 80. With the largest type the first term stops
    // at kMax, and intensity -1 then takes about 2^31 * 10 off it.
    const Case cases[] = {
        {1, std::numeric_limits<float>::quiet_NaN(), 20},
        {0, kInf, kMax},
        {0, -kInf, kMin},
        {2, -kInf, kMin + 80},
        {0, 1e30f, kMax},
        {0, -1e30f, kMin},
        {kTop, 0.f, kMax},  // type * type * 20 is past the 64-bit range
        {kTop, 1.f, kMax},
        {kTop, -1.f, kMax - static_cast<int64_t>(static_cast<float>(int64_t{kTop} + 1) * 10.f)},
        {-1, 1.f, 20},  // type + 1 = 0
        {std::numeric_limits<int32_t>::min(), 0.f, kMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VRNNativeArguments::ShakeValue(c.type, c.intensity), c.expected)
            << "type " << c.type << ", intensity " << c.intensity;
}

TEST(VRNNativeArguments, BannerAlignment) {
    EXPECT_EQ(VRNNativeArguments::BannerAlignValue(VRNBannerAlign::BannerCenterBottomAlign), 2);
    EXPECT_EQ(VRNNativeArguments::BannerAlignValue(VRNBannerAlign::BannerCenterTopAlign), 1);
}

// The separator stands only between keys, so a single key has none and an empty list gives empty
// text.
TEST(VRNNativeArguments, FunctionKeysJoinedInListOrder) {
    using F = FunctionType;
    EXPECT_EQ(VRNNativeArguments::FunctionKeysText({F::Function_IA, F::Function_name}),
              "Function_IA@Function_name");
    EXPECT_EQ(VRNNativeArguments::FunctionKeysText({F::Function_other3}), "Function_other3");
    EXPECT_EQ(VRNNativeArguments::FunctionKeysText({}), "");
}

TEST(VRNNativeArguments, OverlayFrameIsMeasuredFromTheTopOfTheScreen) {
    NativeAdFrame frame;
    // Corners run bottom left, top left, top right, bottom right, with y growing upwards.
    frame.worldCorners = {glm::vec3(100, 1500, 0), glm::vec3(100, 1700, 0), glm::vec3(500, 1700, 0),
                          glm::vec3(500, 1500, 0)};
    // Without a camera the corners already count as screen positions. The top edge becomes 1920 -
    // 1700 = 220, the width 500 - 100 = 400 and the height 1700 - 1500 = 200.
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
    // Corners 1 and 3 are opposite each other, so these two projections fix the whole rectangle.
    glm::vec3 topLeft = camera.WorldToScreenPoint(frame.worldCorners[1]);
    glm::vec3 bottomRight = camera.WorldToScreenPoint(frame.worldCorners[3]);
    NativeAdScreenRect rect = VRNNativeArguments::NativeAdRect(frame, &camera, 960);
    EXPECT_FLOAT_EQ(rect.x, topLeft.x);
    EXPECT_FLOAT_EQ(rect.y, 960 - topLeft.y);
    EXPECT_FLOAT_EQ(rect.width, bottomRight.x - topLeft.x);
    EXPECT_FLOAT_EQ(rect.height, topLeft.y - bottomRight.y);
    // The frame reaches equally far to both sides of the camera's axis, so its middle must fall on
    // half the pixel width. This check doesn't depend on the corner projections repeated above.
    EXPECT_NEAR(rect.x + rect.width / 2, camera.pixelWidth() / 2.f, 0.01f);
}

}  // namespace
}  // namespace hh::test
