#include "platform/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "support/ExpectNear.h"

namespace hh {
namespace {

using test::ExpectNear;

constexpr double kDt = 1.0 / 60.0;

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return MathUtil::Angle(a * kForward, b * kForward);
}

class CameraBrainTest : public ::testing::Test {
protected:
    CameraBrainTest() {
        GameObject& o = scene.CreateObject("Main Camera");
        o.SetTag("MainCamera");
        camera = &o.AddComponent<Camera>();
        brain = &o.AddComponent<CameraBrain>();
    }

    VirtualCamera& MakeVirtual(const std::string& name, int priority, glm::vec3 position,
                               float yaw = 0.f, bool active = true) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles({0, yaw, 0});
        auto& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        o.SetActive(active);
        return v;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(kDt);
    }
    glm::vec3 ViewPosition() const { return camera->transform().position(); }

    Scene scene;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, LiveCameraIsHighestPriorityAndLatestEnabledOnTies) {
    VirtualCamera& low = MakeVirtual("Low", 5, {1, 0, 0});
    VirtualCamera& a = MakeVirtual("A", 10, {2, 0, 0});
    VirtualCamera& b = MakeVirtual("B", 10, {3, 0, 0});
    Run(1);
    EXPECT_EQ(brain->liveCamera(), &b);  // later of the two tied at the top

    // Re-activating A makes it the most recent of the tie.
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    Run(1);
    EXPECT_EQ(brain->liveCamera(), &a);

    low.SetPriority(20);
    Run(1);
    EXPECT_EQ(brain->liveCamera(), &low);

    low.gameObject().SetActive(false);
    a.SetEnabled(false);
    Run(1);
    EXPECT_EQ(brain->liveCamera(), &b);
}

TEST_F(CameraBrainTest, FirstLiveCameraCutsAndAChangeBlendsEaseInOutOverOneSecond) {
    VirtualCamera& a = MakeVirtual("A", 10, {0, 0, 0}, 0.f);
    a.SetFieldOfView(40.f);
    Run(1);
    ExpectNear(ViewPosition(), {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);
    EXPECT_FALSE(brain->isBlending());

    VirtualCamera& b = MakeVirtual("B", 10, {10, 0, 0}, 90.f);
    b.SetFieldOfView(60.f);
    Run(15);  // a quarter of the way in time: ease in-out is still slow
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(ViewPosition().x, 10.f * 0.15625f, 1e-3f);

    Run(15);  // half-way in time is half-way in pose
    ExpectNear(ViewPosition(), {5, 0, 0});
    EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-3f);
    EXPECT_NEAR(AngleBetween(camera->transform().rotation(), MathUtil::Euler(0, 45, 0)), 0.f,
                0.05f);

    Run(30);
    ExpectNear(ViewPosition(), {10, 0, 0});
    EXPECT_NEAR(AngleBetween(camera->transform().rotation(), b.transform().rotation()), 0.f, 0.05f);
    EXPECT_FALSE(brain->isBlending());
}

TEST_F(CameraBrainTest, CustomBlendsAndCutsApplyPerCameraPair) {
    brain->SetDefaultBlend({BlendStyle::Linear, 2.f});
    brain->SetCustomBlends(
        {{"A", "B", {BlendStyle::Cut, 0.f}}, {"*", "C", {BlendStyle::Linear, 0.5f}}});
    EXPECT_EQ(brain->BlendBetween("B", "A").duration, 2.f);
    EXPECT_EQ(brain->BlendBetween("X", "C").duration, 0.5f);

    VirtualCamera& a = MakeVirtual("A", 10, {0, 0, 0});
    Run(1);
    MakeVirtual("B", 11, {10, 0, 0});
    Run(1);
    ExpectNear(ViewPosition(), {10, 0, 0});  // A to B cuts

    MakeVirtual("C", 12, {10, 0, 10});
    Run(15);  // linear over half a second
    ExpectNear(ViewPosition(), {10, 0, 5});
    Run(15);
    ExpectNear(ViewPosition(), {10, 0, 10});

    // Back to A by the default: linear over two seconds.
    a.SetPriority(30);
    Run(60);
    ExpectNear(ViewPosition(), {5, 0, 5});
}

TEST_F(CameraBrainTest, ChangingMidBlendBlendsOnFromWhereTheViewIs) {
    VirtualCamera& a = MakeVirtual("A", 10, {0, 0, 0});
    Run(1);
    VirtualCamera& b = MakeVirtual("B", 11, {10, 0, 0});
    Run(30);
    glm::vec3 midway = ViewPosition();
    b.gameObject().SetActive(false);  // back to A from half-way, not from B
    Run(1);
    EXPECT_LT(ViewPosition().x, midway.x);
    EXPECT_GT(ViewPosition().x, midway.x - 0.1f);
    Run(60);
    ExpectNear(ViewPosition(), a.transform().position());
}

TEST_F(CameraBrainTest, FollowAndLookAtTargetsDriveTheVirtualCamera) {
    GameObject& player = scene.CreateObject("Player");
    player.transform().SetPosition({3, 0, 4});
    player.transform().SetEulerAngles({0, 90, 0});

    VirtualCamera& v = MakeVirtual("Follow", 10, {0, 0, 0});
    v.SetFollow(&player.transform());
    v.SetLookAt(&player.transform());
    v.SetFollowOffset({0, 2, -6});
    Run(1);
    ExpectNear(ViewPosition(), {3, 2, -2});
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3{0, -2, 6}));

    // In the target's axes the offset turns with it: behind a player facing +X is -X.
    v.SetFollowSpace(FollowSpace::Target);
    Run(1);
    ExpectNear(ViewPosition(), {-3, 2, 4});

    // Cleared targets leave the camera where it last was.
    v.SetFollow(nullptr);
    v.SetLookAt(nullptr);
    player.transform().SetPosition({50, 0, 50});
    Run(1);
    ExpectNear(ViewPosition(), {-3, 2, 4});

    // A look-at target alone turns the camera in place.
    v.SetLookAt(&player.transform());
    Run(1);
    ExpectNear(ViewPosition(), {-3, 2, 4});
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3{53, -2, 46}));
}

// A view composed for 9:16 keeps what it shows across on narrower screens (a taller field of
// view) and its own field of view on wider ones, so a point at the edge of the minimum across
// stays on screen.
TEST_F(CameraBrainTest, AMinimumAcrossWidensTheViewOnNarrowScreensOnly) {
    VirtualCamera& v = MakeVirtual("V", 10, {0, 0, 0});
    v.SetFieldOfView(60.f);
    // What 60 degrees up and down show across a 9:16 screen.
    const float halfAcross = std::atan(std::tan(30.f * kDeg2Rad) * 9.f / 16.f);
    v.SetMinHorizontalFieldOfView(2.f * halfAcross / kDeg2Rad);
    const float edge = std::tan(halfAcross);  // a point at the edge of that, one unit ahead
    struct Case {
        int width, height;
        float fieldOfView;
    };
    for (const Case c : {Case{540, 960, 60.f}, Case{1080, 2400, 71.64f}, Case{720, 1600, 71.64f},
                         Case{1536, 2048, 60.f}, Case{1920, 1080, 60.f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        Run(1);
        EXPECT_NEAR(camera->fieldOfView(), c.fieldOfView, 0.01f);
        const float x = camera->WorldToScreenPoint({edge, 0.f, 1.f}).x;
        EXPECT_LE(x, float(c.width) + 0.5f) << "the minimum across is on screen";
    }
    Screen::SetSize(540, 960);
    EXPECT_NEAR(camera->WorldToScreenPoint({edge, 0.f, 1.f}).x, 540.f, 1.f);
    v.SetMinHorizontalFieldOfView(0.f);
    Screen::SetSize(1080, 2400);
    Run(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.f);
    Screen::SetSize(540, 960);
}

TEST_F(CameraBrainTest, NoVirtualCameraLeavesTheViewAndADestroyedTargetIsIgnored) {
    camera->transform().SetPosition({7, 7, 7});
    Run(2);
    ExpectNear(ViewPosition(), {7, 7, 7});

    GameObject& target = scene.CreateObject("Target");
    target.transform().SetPosition({1, 0, 0});
    VirtualCamera& v = MakeVirtual("V", 10, {0, 5, 0});
    v.SetFollow(&target.transform());
    v.SetFollowOffset({0, 1, 0});
    Run(1);
    ExpectNear(ViewPosition(), {1, 1, 0});
    scene.Destroy(target);
    Run(2);
    ExpectNear(ViewPosition(), {1, 1, 0});
    EXPECT_EQ(v.follow(), nullptr);
}

}  // namespace
}  // namespace hh
