// The stick read through the main camera, as both modes steer with it.
#include "core/StickSteering.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "support/ExpectNear.h"

namespace hh {
namespace {

using test::ExpectNear;

// One stick reading under one camera; an empty expected value means the stick gives no direction
// at all.
struct DirectionCase {
    const char* what;
    bool camera;
    glm::vec3 cameraEuler;
    glm::vec2 stick;
    std::optional<glm::vec3> expected;
};

TEST(StickSteeringTest, TheStickIsReadInTheCamerasViewFlattenedOntoTheGround) {
    // The first stick is about 0.0006 long and counts as released. A camera turned by 90 degrees
    // looks along +x with its right along -z, so up and right map to those axes. Half and full
    // pushes both give length 1, so the result carries direction only. Looking straight down, the
    // view has no part along the ground, and no direction can be formed.
    const DirectionCase cases[] = {
        {"let go", true, {35.f, 0.f, 0.f}, {0.0004f, 0.0005f}, std::nullopt},
        {"up, camera looking along +z", true, {35.f, 0.f, 0.f}, {0.f, 1.f}, glm::vec3(0, 0, 1)},
        {"up, camera turned to +x", true, {35.f, 90.f, 0.f}, {0.f, 0.5f}, glm::vec3(1, 0, 0)},
        {"right, camera turned to +x", true, {35.f, 90.f, 0.f}, {1.f, 0.f}, glm::vec3(0, 0, -1)},
        {"up, camera looking straight down", true, {90.f, 0.f, 0.f}, {0.f, 1.f}, std::nullopt},
        // No main camera: world axes, so the player keeps control.
        {"up, no camera", false, {}, {0.f, 0.3f}, glm::vec3(0, 0, 1)},
        {"left, no camera", false, {}, {-1.f, 0.f}, glm::vec3(-1, 0, 0)},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so a camera from the case before cannot be found as the main
        // one.
        Scene scene;
        if (c.camera) {
            GameObject& o = scene.CreateObject("MainCamera");
            o.SetTag("MainCamera");
            o.transform().SetEulerAngles(c.cameraEuler);
            o.AddComponent<Camera>();
        }
        std::optional<glm::vec3> d = StickSteering::Direction(c.stick);
        // Stops here on a mismatch, which makes it valid to read both values below.
        ASSERT_EQ(d.has_value(), c.expected.has_value());
        if (d)
            ExpectNear(*d, *c.expected, 1e-4f);
    }
}

TEST(StickSteeringTest, TheTargetIsTheMeshPointAStepAheadAndNoneOffTheMesh) {
    Scene scene;
    GameObject& floor = scene.CreateObject("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. It reaches 5 units from the
    // origin along x and z.
    floor.transform().SetPosition({0.f, -0.5f, 0.f});
    floor.transform().SetLocalScale({10.f, 1.f, 10.f});
    floor.AddComponent<BoxCollider>();
    floor.AddComponent<NavMeshSource>();
    NavMesh& nav = scene.System<NavMesh>();
    nav.SetSettings(NavMeshSettings{});
    // Builds the mesh from the sources present now, so the floor and the settings must come first.
    nav.Rebuild();

    // There is no camera in this scene, so the stick is read on the world axes and a push right
    // means +x.
    std::optional<glm::vec3> ahead = StickSteering::Target({1.f, 0.f}, {0.f, 0.f, 0.f});
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, StickSteering::kLookAhead, 0.05f);
    EXPECT_NEAR(ahead->z, 0.f, 0.05f);
    // A released stick gives no target even though the player stands on the mesh.
    EXPECT_FALSE(StickSteering::Target({0.f, 0.f}, {0.f, 0.f, 0.f}).has_value());
    // Far from the floor no mesh lies within the search radius.
    EXPECT_FALSE(StickSteering::Target({0.f, 1.f}, {0.f, 0.f, 100.f}).has_value());
}

}  // namespace
}  // namespace hh
