// --free-camera on the shipped scene: the game's cameras no longer steer the view; the mouse
// turns it and W moves it.

#include <glm/geometric.hpp>

#include "GameSceneFixture.h"
#include "app/GameApp.h"
#include "platform/camera/CameraBrain.h"
#include "platform/input/Input.h"
#include "scenery/RotateMoveCamera.h"

namespace hh::test {
namespace {

class FreeCameraTest : public GameSceneFixture {};

TEST_F(FreeCameraTest, MainCameraFollowsTheMouseAndKeysInsteadOfTheGame) {
    Start();
    ASSERT_TRUE(GameApp::UseFreeCamera(*scene));
    GameObject& camera = Find("MainCamera");
    EXPECT_FALSE(camera.GetComponent<CameraBrain>()->enabled());
    ASSERT_NE(camera.GetComponent<RotateMoveCamera>(), nullptr);

    Run(60);  // the home camera would have taken the view by now
    const glm::vec3 still = camera.transform().position();
    Run(30);
    EXPECT_EQ(camera.transform().position(), still);

    PressKey(KeyCode::W);  // at least one frame forward
    EXPECT_GT(glm::dot(camera.transform().position() - still, camera.transform().forward()), 0.05f);

    Input::InjectPointerMove(0, {300, 500});
    Run(1);
    Input::InjectPointerMove(0, {400, 500});
    Run(1);
    EXPECT_GT(camera.GetComponent<RotateMoveCamera>()->rotationX(), 5.f);
}

TEST_F(FreeCameraTest, SceneWithoutACameraBrainIsLeftAsItIs) {
    scene = std::make_unique<Scene>();
    EXPECT_FALSE(GameApp::UseFreeCamera(*scene));
    EXPECT_TRUE(log.Contains("--free-camera"));
}

}  // namespace
}  // namespace hh::test
