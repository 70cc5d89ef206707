/*
 * Loads a camera rig from JSON text, checks the loaded settings, then runs one frame to see them
 * take effect. The loader turns style names into enum values and "@/Player:Transform" into a
 * pointer to that object's transform. On the frame, the brain moves the real camera to the virtual
 * camera's pose and gives it that camera's field of view.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

TEST(CameraSceneDataTest, CamerasAndBlendsComeFromSceneFiles) {
    Scene scene;
    LoadResult r = SceneLoader(scene).LoadSceneText(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.1},
        {"type": "CameraBrain", "defaultBlend": {"style": "Linear", "duration": 2},
         "customBlends": [{"from": "*", "to": "Close", "blend": {"style": "Cut"}}]}]},
      {"name": "Player", "transform": {"position": [0, 0, 5]}},
      {"name": "Close", "components": [
        {"type": "VirtualCamera", "priority": 20, "follow": "@/Player:Transform",
         "lookAt": "@/Player:Transform", "followOffset": [0, 2, -4], "followSpace": "Target",
         "fieldOfView": 40}]}]})",
                                                    "cameras.json");
    ASSERT_TRUE(r.ok) << r.error;

    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), "Main Camera");
    EXPECT_FLOAT_EQ(main->nearClipPlane(), 0.1f);
    auto* brain = main->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->defaultBlend().style, BlendStyle::Linear);
    // No object is called "Far"; the "*" entry matches by name alone, ahead of the linear default.
    EXPECT_EQ(brain->BlendBetween("Far", "Close").style, BlendStyle::Cut);

    auto* close = scene.FindByPath("Close")->GetComponent<VirtualCamera>();
    EXPECT_EQ(close->follow(), &scene.FindByPath("Player")->transform());
    EXPECT_EQ(close->followSpace(), FollowSpace::Target);

    scene.Frame(1.0 / 60);
    glm::vec3 p = main->transform().position();
    // The unrotated player at (0, 0, 5) plus the offset (0, 2, -4) gives (0, 2, 1). The first live
    // camera cuts, so the two-second default blend does not delay this.
    EXPECT_NEAR(p.y, 2.f, 1e-4f);
    EXPECT_NEAR(p.z, 1.f, 1e-4f);
    // The virtual camera's 40 has replaced the 50 loaded on the Camera itself.
    EXPECT_FLOAT_EQ(main->fieldOfView(), 40.f);
}

}  // namespace
}  // namespace hh
