// What the shipped scene shows between and inside rounds: the view cuts between the rooms and
// the race course (nothing but empty space lies between them), and every disguise prop keeps
// walkers out of its footprint, so a hidden prop never stands inside another.

#include <gtest/gtest.h>

#include "hideandseek/HideObject.h"
#include "platform/camera/CameraBrain.h"
#include "platform/log/LogCapture.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

class ShippedSceneViewTest : public testing::Test {
protected:
    void SetUp() override {
        LoadResult r = LoadShippedScene(scene);
        ASSERT_TRUE(r.ok) << r.error;
    }
    void TearDown() override { Resources::SetRoot({}); }

    LogCapture log;
    Scene scene;
};

TEST_F(ShippedSceneViewTest, TheViewCutsBetweenTheRoomsAndTheCourseAndBlendsInsideThem) {
    auto* brain = scene.FindObjectOfType<CameraBrain>(true);
    ASSERT_NE(brain, nullptr);
    for (auto [from, to] :
         {std::pair{"HomeCam", "SceneEnterCamera"}, std::pair{"SceneEnterCamera", "HomeCam"},
          std::pair{"PlayCamera", "HomeCam"}, std::pair{"HomeCam", "HomeCam"}}) {
        EXPECT_TRUE(brain->BlendBetween(from, to).IsCut()) << from << " to " << to;
    }
    for (auto [from, to] :
         {std::pair{"HomeCam", "GhostSpawnCam"}, std::pair{"PrepareCamera", "PlayCamera"},
          std::pair{"PlayCamera", "GrabCamera"}}) {
        EXPECT_FALSE(brain->BlendBetween(from, to).IsCut()) << from << " to " << to;
    }
}

TEST_F(ShippedSceneViewTest, EveryDisguisePropIsAnObstacleOfItsOwnSize) {
    int props = 0;
    for (HideObject* prop : scene.FindObjectsOfType<HideObject>(true)) {
        ++props;
        SCOPED_TRACE(prop->gameObject().name());
        auto* source = prop->gameObject().GetComponent<NavMeshSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->kind, NavMeshSourceKind::Obstacle);
        EXPECT_GT(source->size.x * source->size.z, 0.05f);
    }
    EXPECT_GE(props, 4 * 13);  // thirteen in each of the four rooms
}

}  // namespace
}  // namespace hh
