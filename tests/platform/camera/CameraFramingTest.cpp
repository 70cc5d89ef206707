// A following camera's collider and confiner over a small room: a wall between the camera and
// its target pulls the camera in (and it comes back out gently once the way is clear); a floor
// area keeps the picture's bottom edge on it; neither ever turns the camera.

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"

namespace hh {
namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr glm::vec3 kOffset{0.f, 7.5f, -5.5f};  // up and behind, as in the rooms
constexpr glm::vec3 kFigure{0.f, 0.5f, 0.f};

class CameraFramingTest : public ::testing::Test {
protected:
    CameraFramingTest() {
        GameObject& main = scene.CreateObject("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<Camera>();
        camera->SetFieldOfView(55.f);
        main.AddComponent<CameraBrain>();
        player = &scene.CreateObject("Player").transform();
        GameObject& o = scene.CreateObject("Follow");
        follow = &o.AddComponent<VirtualCamera>();
        follow->SetFollow(player);
        follow->SetLookAt(player);
        follow->SetFollowOffset(kOffset);
        follow->SetFieldOfView(55.f);
    }
    ~CameraFramingTest() override { Screen::SetSize(540, 960); }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(kDt);
    }
    glm::vec3 View() const { return camera->transform().position(); }
    bool InSight() {
        const glm::vec3 figure = player->position() + kFigure;
        return !Physics::Raycast(Ray(figure, View() - figure), glm::length(View() - figure));
    }

    Scene scene;
    Camera* camera = nullptr;
    Transform* player = nullptr;
    VirtualCamera* follow = nullptr;
};

TEST_F(CameraFramingTest, AWallInTheWayPullsTheCameraInAndItEasesBackOut) {
    auto& collider = follow->gameObject().AddComponent<CameraCollider>();
    collider.SetSightOffset(kFigure);
    // A wall 3 high across the room, the player walking up to it from behind.
    GameObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({0.f, 1.5f, -1.5f});
    wall.AddComponent<BoxCollider>().SetSize({10.f, 3.f, 0.3f});
    collider.SetEnabled(false);
    Run();
    const glm::quat unobstructed = camera->transform().rotation();
    ASSERT_FALSE(InSight()) << "the wall must stand between the plain camera and the player";
    collider.SetEnabled(true);
    Run();
    EXPECT_TRUE(InSight());
    EXPECT_LT(glm::length(View() - player->position()), glm::length(kOffset));
    // The rotation is the one the camera had without the collider: sticks read it.
    EXPECT_EQ(camera->transform().rotation(), unobstructed);

    // Away from the wall the camera goes back out, over a few frames, in sight all the way.
    player->SetPosition({0.f, 0.f, 6.f});
    Run();
    const float first = glm::length(View() - player->position());
    EXPECT_LT(first, glm::length(kOffset) - 0.5f);
    for (int i = 0; i < 60; ++i) {
        Run();
        EXPECT_TRUE(InSight());
    }
    EXPECT_NEAR(glm::length(View() - player->position()), glm::length(kOffset), 1e-3);
}

TEST_F(CameraFramingTest, TheBottomOfThePictureStaysOnTheFloorAreaWithTheFigureInView) {
    Screen::SetSize(540, 960);
    GameObject& area = scene.CreateObject("Area");
    area.transform().SetPosition({0.f, 0.f, 7.f});
    area.transform().SetLocalScale({12.f, 1.f, 14.f});
    auto& confiner = follow->gameObject().AddComponent<CameraConfiner>();
    confiner.SetArea(&area.transform());
    confiner.SetFigureOffset(kFigure);
    auto bottomEdge = [&](float x) {
        Ray r = camera->ScreenPointToRay(glm::vec2(x, 0.f));
        return r.GetPoint(-r.origin.y / r.direction.y);
    };
    const struct {
        glm::vec3 at;
        bool slid;
    } cases[] = {
        {{0.f, 0.f, 7.f}, false},   // in the middle the picture is all floor already
        {{0.f, 0.f, 1.f}, true},    // near the front edge: no ground in front of the room
        {{-5.5f, 0.f, 1.f}, true},  // and in the front corner
    };
    for (const auto& c : cases) {
        player->SetPosition(c.at);
        Run();
        const glm::vec3 followed = c.at + kOffset;
        EXPECT_EQ(glm::length(View() - followed) > 1e-3f, c.slid);
        EXPECT_NEAR(View().y, followed.y, 1e-4);  // slid over the floor, not up or down
        EXPECT_GE(bottomEdge(0.f).z, -1e-3f);
        EXPECT_GE(bottomEdge(0.f).x, -6.f - 1e-3f);
        const glm::vec3 figure = camera->WorldToScreenPoint(c.at + kFigure);
        EXPECT_GT(figure.x, 0.f);
        EXPECT_LT(figure.x, 540.f);
        EXPECT_GT(figure.y, 0.f);
        EXPECT_LT(figure.y, 960.f);
    }
}

}  // namespace
}  // namespace hh
