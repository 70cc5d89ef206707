#include "platform/camera/Camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/math/MathUtil.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "support/ExpectNear.h"

namespace hh {
namespace {

using test::ExpectNear;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }
    void TearDown() override { Screen::SetSize(540, 960); }

    Camera& MakeCamera(glm::vec3 position, glm::vec3 euler) {
        GameObject& o = scene.CreateObject("Cam");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }

    Scene scene;
};

TEST_F(CameraTest, PointAheadIsAtTheCentreAndRightAndAboveMapToLargerPixels) {
    Camera& cam = MakeCamera({0, 1, -5}, {0, 0, 0});
    glm::vec3 centre = cam.WorldToScreenPoint({0, 1, 5});
    ExpectNear(centre, {270.f, 480.f, 10.f});

    // The origin is the bottom-left: right is larger x, up is larger y.
    glm::vec3 upRight = cam.WorldToScreenPoint({1, 2, 5});
    EXPECT_GT(upRight.x, 270.f);
    EXPECT_GT(upRight.y, 480.f);
    glm::vec3 downLeft = cam.WorldToScreenPoint({-1, 0, 5});
    EXPECT_LT(downLeft.x, 270.f);
    EXPECT_LT(downLeft.y, 480.f);

    // The top edge of the view at 10 units: tan(30 deg) * 10 above the axis.
    glm::vec3 top = cam.WorldToScreenPoint({0, 1 + std::tan(30.f * kDeg2Rad) * 10.f, 5});
    EXPECT_NEAR(top.y, 960.f, 0.05f);
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsOwnForward) {
    // A quarter turn about +Y turns forward toward +X.
    Camera& cam = MakeCamera({0, 0, 0}, {0, 90, 0});
    ExpectNear(cam.WorldToScreenPoint({4, 0, 0}), {270.f, 480.f, 4.f});
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, 4}).z, 0.f);  // off to the side, behind the plane
    // Its right is world -Z.
    EXPECT_GT(cam.WorldToScreenPoint({4, 0, -1}).x, 270.f);
}

TEST_F(CameraTest, ScreenRaysAndScreenPointsRoundTrip) {
    Camera& cam = MakeCamera({2, 3, -4}, {20, -35, 0});
    const glm::vec3 worldPoints[] = {{1, 0, 3}, {-2, 1, 5}, {4, 2, 2}, {0, 3.5f, 1}};
    for (glm::vec3 world : worldPoints) {
        glm::vec3 screen = cam.WorldToScreenPoint(world);
        ASSERT_GT(screen.z, 0.f);
        ExpectNear(cam.ScreenToWorldPoint(screen), world);

        // The ray through that pixel passes through the point.
        Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
        glm::vec3 toPoint = world - ray.origin;
        float along = glm::dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), world);
        EXPECT_GT(along, 0.f);
    }
    // Rays start on the near plane.
    Ray centre = cam.ScreenPointToRay(glm::vec2{270.f, 480.f});
    EXPECT_NEAR(cam.WorldToScreenPoint(centre.origin).z, cam.nearClipPlane(), 1e-4f);
    ExpectNear(centre.direction, cam.transform().forward());
}

TEST_F(CameraTest, GlMatricesPutVisiblePointsInsideClipSpace) {
    Screen::SetSize(960, 540);
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam.SetClipPlanes(0.5f, 50.f);
    glm::mat4 viewProj = cam.projectionMatrix() * cam.viewMatrix();

    auto ndc = [&](glm::vec3 p) {
        glm::vec4 c = viewProj * glm::vec4(p, 1.f);
        return glm::vec3(c) / c.w;
    };
    ExpectNear(ndc({0, 0, 0.5f}), {0, 0, -1});
    ExpectNear(ndc({0, 0, 50.f}), {0, 0, 1});
    glm::vec3 inside = ndc({1, 1, 10});
    EXPECT_GT(inside.x, 0.f);
    EXPECT_GT(inside.y, 0.f);
    EXPECT_LT(inside.z, 1.f);
    // Aspect follows the screen: the same offset moves less across the wider axis.
    EXPECT_LT(inside.x, inside.y);
    // Agrees with the pixel mapping.
    glm::vec3 pixel = cam.WorldToScreenPoint({1, 1, 10});
    EXPECT_NEAR(pixel.x, (inside.x * 0.5f + 0.5f) * 960.f, 1e-2f);
    EXPECT_NEAR(pixel.y, (inside.y * 0.5f + 0.5f) * 540.f, 1e-2f);
}

TEST_F(CameraTest, MainCameraPrefersTheTagThenTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({}, {});
    Camera& tagged = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), &first);

    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);

    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    tagged.SetEnabled(true);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace hh
