/*
 * Checks the static ray queries against colliders in a live scene: layer masks, distance limits,
 * triggers, moving transforms, scaling and the order of results. Tests place objects, often
 * through the shared stack of boxes, and then query straight away, mostly without running a frame,
 * so a change has to be visible to the very next query. Project settings are shared by the whole
 * process, so the test that changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "PhysicsTestScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace hh {
namespace {

using test::PhysicsTestScene;

constexpr float kTolerance = 1e-4f;

// Starting at the origin with a unit direction makes the hit point's z equal to the distance,
// which the checks on the stack use.
const Ray kAlongZ{{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};

class RaycastTest : public ::testing::Test {
protected:
    // Three boxes straight ahead, each on its own layer: Default at 5, HideObject at 10,
    // VisionBlocker at 15 (front faces at 4.5, 9.5, 14.5).
    void BuildStack() {
        s.Box("Near", {0, 0, 5}, glm::vec3(1.f), "Default");
        s.Box("Middle", {0, 0, 10}, glm::vec3(1.f), "HideObject");
        s.Box("Far", {0, 0, 15}, glm::vec3(1.f), "VisionBlocker");
    }

    PhysicsTestScene s;
};

TEST_F(RaycastTest, HitsTheNearestColliderOnTheAskedLayers) {
    BuildStack();
    struct Case {
        int mask;
        const char* object;
        float distance;
    };
    // The nearest box wins only among the layers in the mask. HideObject and VisionBlocker
    // together give 128 + 256 = 384, so Near is passed over although it stands in front, and
    // Middle is returned.
    const Case cases[] = {
        {Physics::kAllLayers, "Near", 4.5f},
        {LayerMask::GetMask({"HideObject"}), "Middle", 9.5f},
        {LayerMask::GetMask({"VisionBlocker"}), "Far", 14.5f},
        {LayerMask::GetMask({"HideObject", "VisionBlocker"}), "Middle", 9.5f},
        {1 << 8, "Far", 14.5f},  // the vision cone's obstacle mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, Physics::kInfinity, c.mask));
        EXPECT_EQ(hit.gameObject()->name(), c.object);
        EXPECT_EQ(hit.transform, &hit.gameObject()->transform());
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        EXPECT_NEAR(hit.point.z, c.distance, kTolerance);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    }
    // No object is on Racer, so the ray passes through all three boxes and reports a miss.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::GetMask({"Racer"})));
}

TEST_F(RaycastTest, MaxDistanceCutsTheRayAndInfinityReachesFarObjects) {
    BuildStack();
    s.Box("VeryFar", {0, 0, 5000}, glm::vec3(1.f), "Racer");
    int racer = LayerMask::GetMask({"Racer"});
    RaycastHit hit;
    // The limit is measured to the surface, not the centre: Middle's front face is at 9.5, so 9
    // falls short while 10 reaches it.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 9.f, LayerMask::GetMask({"HideObject"})));
    EXPECT_TRUE(Physics::Raycast(kAlongZ, 10.f, LayerMask::GetMask({"HideObject"})));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 4000.f, racer));
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, Physics::kInfinity, racer));
    // Floats near 5000 are about 0.0005 apart, so kTolerance would be finer than the type can
    // resolve here.
    EXPECT_NEAR(hit.distance, 4999.5f, 1e-3f);
    // Pointing away from everything hits nothing.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));
}

TEST_F(RaycastTest, SkipsInactiveObjectsDisabledCollidersAndTriggers) {
    BuildStack();
    GameObject& near = *s.scene.FindByPath("Near");
    GameObject& middle = *s.scene.FindByPath("Middle");
    // The zone's front face is at z = 1, before everything else, so a query that counted triggers
    // would return it in the checks below.
    s.Box("Zone", {0, 0, 2}, glm::vec3(1.f), "Default", true);
    RaycastHit hit;

    near.SetActive(false);
    // No frame runs between the change and the query, so deactivating an object must take effect
    // at once. The same holds below for disabling a collider and for reactivating.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), &middle);

    middle.GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Far");

    near.SetActive(true);
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), &near);
}

TEST_F(RaycastTest, TriggersAreHitOnlyWhenTheProjectSaysSo) {
    // Copied before the change and set again on the last line, because the project settings
    // outlive this test's scene.
    PhysicsSettings saved = PhysicsSettings::Project();
    s.Box("Zone", {0, 0, 2}, glm::vec3(1.f), "Default", true);
    s.Box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");

    PhysicsSettings hitTriggers = saved;
    // The zone already exists when the setting changes, so the flag has to be consulted at query
    // time and not when the collider is created.
    hitTriggers.queriesHitTriggers = true;
    PhysicsSettings::SetProject(hitTriggers);
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Zone");
    PhysicsSettings::SetProject(saved);
}

TEST_F(RaycastTest, IgnoreRaycastLayerIsSkippedUnlessAskedFor) {
    s.Box("Ghost", {0, 0, 3}, glm::vec3(1.f), "Ignore Raycast");
    s.Box("Wall", {0, 0, 5});
    RaycastHit hit;
    // Called without a mask, a query leaves out the Ignore Raycast layer. Passing kAllLayers
    // brings it back, and the nearer Ghost is found.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, Physics::kInfinity, Physics::kAllLayers));
    EXPECT_EQ(hit.gameObject()->name(), "Ghost");
}

TEST_F(RaycastTest, ColliderIsHitWhereItsTransformIsNow) {
    GameObject& prop = s.Box("Prop", {0, 0, 5}, glm::vec3(1.f), "HideObject");
    int mask = LayerMask::GetMask({"HideObject"});
    ASSERT_TRUE(Physics::Raycast(kAlongZ, Physics::kInfinity, mask));

    // Moved between frames, with no fixed step in between.
    prop.transform().SetPosition({3, 0, 5});
    // One millisecond is well below the 20 ms fixed delta, so the collider has to follow its
    // transform without the help of a step.
    s.scene.Frame(0.001);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, Physics::kInfinity, mask));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit, Physics::kInfinity, mask));
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);

    // Carried: the prop under a walking character moves between two queries of one update.
    GameObject& carrier = s.scene.CreateObject("Carrier");
    // The carrier is still at the origin, so the prop stays at (3, 0, 5). Moving the carrier to x
    // - 3 then puts the prop at x: for 4 the carrier stands at 1.
    prop.transform().SetParent(&carrier.transform());
    for (float x : {4.f, 5.f, 6.f}) {
        carrier.transform().SetPosition({x - 3.f, 0, 0});
        // Only the parent was moved, and neither a frame nor a sync ran since. The query itself
        // has to notice the prop's new world position.
        ASSERT_TRUE(Physics::Raycast(Ray({x, 0, 0}, {0, 0, 1}), hit, Physics::kInfinity, mask))
            << x;
        EXPECT_EQ(hit.gameObject(), &prop);
    }

    // A long-still object moved inside one update is found after SyncTransforms.
    GameObject& wall = s.Box("Wall", {-10, 0, 5});
    // Half a second without movement lets the wall count as long still before it is moved.
    s.Frames(30);
    // The result is not used. This query comes before the move, so the world has already been
    // asked once in this update when SyncTransforms is called.
    Physics::Raycast(kAlongZ);
    wall.transform().SetPosition({0, 0, 8});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), &wall);
}

TEST_F(RaycastTest, ShapesScaleWithTheirTransform) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // Two triangles form a flat square at z = 0 and share the diagonal from corner 0 to corner 2.
    // The ray at x = y = 0 meets exactly that shared edge.
    mesh->indices = {0, 1, 2, 0, 2, 3};

    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        glm::vec3 scale;
        float distance;  // to the surface, from a ray starting 10 units before the centre
    };
    // The centre is at z = 10 and the distances follow from the scaled shape. A sphere takes its
    // largest axis scale: radius 1 with scale 3 on x gives 10 - 3 = 7, though z is unscaled. The
    // flat mesh stays at 10 at any scale.
    const Case cases[] = {
        {"box",
         [](GameObject& o) {
             // Size 2 doubled along z has a half depth of 2, so the face is at 10 - 2 = 8.
             o.AddComponent<BoxCollider>().SetSize({2, 2, 2});
         },
         {1, 1, 2},
         8.f},
        {"box centre",
         [](GameObject& o) {
             // The centre offset is scaled as well: 1 becomes 2, and the default half depth of 0.5
             // becomes 1, giving 10 + 2 - 1 = 11.
             o.AddComponent<BoxCollider>().SetCenter({0, 0, 1});
         },
         {1, 1, 2},
         11.f},
        {"sphere",
         [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.f); },
         {3, 1, 1},
         7.f},
        {"capsule along z",
         [](GameObject& o) {
             // Direction 2 is z, and the height includes the caps: 4 * 1.5 = 6, half of which is
             // 3, giving 10 - 3 = 7.
             auto& c = o.AddComponent<CapsuleCollider>();
             c.SetDirection(2);
             c.SetHeight(4.f);
         },
         {1, 1, 1.5f},
         7.f},
        {"mesh",
         [&](GameObject& o) { o.AddComponent<MeshCollider>().SetMesh(mesh); },
         {5, 5, 5},
         10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsTestScene local;
        GameObject& parent = local.scene.CreateObject("Parent");
        // The z scale sits on the parent and the x and y scales on the child, so a collider that
        // read only its own local scale would give wrong distances.
        parent.transform().SetLocalScale({1, 1, c.scale.z});
        GameObject& object = local.scene.CreateObject("Shape", &parent.transform());
        object.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
        parent.transform().SetPosition({0, 0, 10});
        c.add(object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
    }
}

TEST_F(RaycastTest, BodyWithSeveralCollidersReportsTheOneHit) {
    GameObject& prop = s.scene.CreateObject("Prop");
    prop.transform().SetPosition({0, 0, 10});
    // With one body owning both colliders, the hit must still name the collider that was struck
    // and not just the body.
    prop.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& left = prop.AddComponent<BoxCollider>();
    left.SetCenter({-2, 0, 0});
    auto& right = prop.AddComponent<SphereCollider>();
    right.SetCenter({2, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-2, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &left);
    ASSERT_TRUE(Physics::Raycast(Ray({2, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &right);
    EXPECT_NEAR(hit.distance, 9.5f, kTolerance);
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    BuildStack();
    s.Box("Zone", {0, 0, 2}, glm::vec3(1.f), "Default", true);
    std::vector<RaycastHit> hits = Physics::RaycastAll(kAlongZ);
    // Four boxes lie on the ray, but the trigger is left out, as it is for a single Raycast.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "Near");
    EXPECT_EQ(hits[1].gameObject()->name(), "Middle");
    EXPECT_EQ(hits[2].gameObject()->name(), "Far");
    // A limit of 12 reaches the faces at 4.5 and 9.5 but not the one at 14.5.
    EXPECT_EQ(Physics::RaycastAll(kAlongZ, 12.f).size(), 2u);
}

// The scene has no colliders and has run no frame. Queries must cope with that by returning false
// and an empty list.
TEST(RaycastWithoutWorld, HitsNothing) {
    Scene scene;
    EXPECT_FALSE(Physics::Raycast(kAlongZ));
    EXPECT_TRUE(Physics::RaycastAll(kAlongZ).empty());
}

}  // namespace
}  // namespace hh
