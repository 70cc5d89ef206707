/*
 * Checks how bodies move under fixed steps: kinematic props held by their transform, thrown props
 * that fall and land, force modes, the layer matrix and repeatability. The fixture supplies a
 * ground and a kinematic prop; tests switch the prop to dynamic when it should fall, advance with
 * FixedSteps, and then read the transform and velocity. Tests that need other contents build a
 * scene of their own.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace hh {
namespace {

using test::PhysicsTestScene;

constexpr float kStep = 0.02f;  // the scene's fixed delta

class RigidbodyTest : public ::testing::Test {
protected:
    // Ground whose top is at y = 0, and a kinematic prop held at (0, 2, 0).
    void SetUp() override {
        s.Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, "Ground");
        prop = &s.Box("Prop", {0, 2, 0}, glm::vec3(1.f), "HideObject");
        body = &prop->AddComponent<Rigidbody>();
        // Kinematic from the start, so the prop stays at its height until a test releases it.
        body->SetIsKinematic(true);
    }

    PhysicsTestScene s;
    // The scene owns both objects; these pointers are only valid while s lives.
    GameObject* prop = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndIgnoresForces) {
    s.FixedSteps(5);
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    prop->transform().SetPosition({1, 3, 0});
    s.FixedSteps(5);
    // Compared exactly: the transform leads a kinematic body, so simulation must not write
    // anything back, not even rounding.
    EXPECT_EQ(prop->transform().position(), glm::vec3(1, 3, 0));
    EXPECT_EQ(body->velocity(), glm::vec3(0.f));
    RaycastHit hit;
    // Aimed down at the new x, the ray shows that the collider moved along with the transform.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject(), prop);
}

TEST_F(RigidbodyTest, ThrownBodyFallsLandsAndStopsWhereItIsWhenMadeKinematic) {
    s.FixedSteps(2);
    body->SetIsKinematic(false);
    body->AddForce({0, 2, 3}, ForceMode::Impulse);
    // An impulse changes velocity at once, before any step. The default mass is 1, so an impulse
    // of 3 gives 3.
    EXPECT_NEAR(body->velocity().z, 3.f, 1e-4f);

    s.FixedSteps(1);
    glm::vec3 v = body->velocity();
    // One step of gravity takes 9.81 * 0.02 = 0.196 from the upward speed of 2, leaving about
    // 1.804.
    EXPECT_NEAR(v.y, 2.f - 9.81f * kStep, 1e-3f);
    glm::vec3 p = prop->transform().position();
    EXPECT_GT(p.y, 2.f);
    EXPECT_NEAR(p.z, 3.f * kStep, 1e-3f);

    // It rises, falls and comes to rest on the ground, its transform following.
    float highest = p.y;
    for (int i = 0; i < 150; ++i) {
        // Stepping one at a time lets the loop sample the peak; 150 steps cover three seconds,
        // enough to land and settle.
        s.FixedSteps(1);
        highest = std::max(highest, prop->transform().position().y);
    }
    // The rise is v * v / 2g = 4 / 19.62, about 0.204. The tolerance allows for motion in discrete
    // steps.
    EXPECT_NEAR(highest, 2.f + 2.f * 2.f / (2 * 9.81f), 0.05f);
    EXPECT_NEAR(prop->transform().position().y, 0.5f, 0.05f);
    EXPECT_GT(prop->transform().position().z, 1.f);

    body->SetIsKinematic(true);
    // Taken right after the switch, so the exact comparison below catches any later drift or
    // settling.
    glm::vec3 rest = prop->transform().position();
    glm::quat restRotation = prop->transform().rotation();
    s.FixedSteps(30);
    EXPECT_EQ(prop->transform().position(), rest);
    EXPECT_EQ(prop->transform().rotation(), restRotation);
    EXPECT_EQ(body->velocity(), glm::vec3(0.f));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity along x after one step, for 10 along x on 2 kg
    };
    // Force and Impulse are divided by the mass; Force and Acceleration are multiplied by the
    // step. For 10 on 2 kg this gives 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {ForceMode::Force, 10.f / 2.f * kStep},
        {ForceMode::Acceleration, 10.f * kStep},
        {ForceMode::Impulse, 10.f / 2.f},
        {ForceMode::VelocityChange, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsTestScene local;
        GameObject& ball = local.scene.CreateObject("Ball");
        ball.AddComponent<SphereCollider>();
        auto& b = ball.AddComponent<Rigidbody>();
        b.SetMass(2.f);
        // Without gravity the force is the only influence, so y can be compared with exactly zero.
        b.SetUseGravity(false);
        b.AddForce({10, 0, 0}, c.mode);
        local.FixedSteps(1);
        EXPECT_NEAR(b.velocity().x, c.expected, 1e-4f);
        local.FixedSteps(3);  // a force acts for one step only
        EXPECT_NEAR(b.velocity().x, c.expected, 1e-4f);
        EXPECT_EQ(b.velocity().y, 0.f);
    }
}

TEST_F(RigidbodyTest, LayerMatrixLetsPropsFallThroughCharacters) {
    // This box fills y from 0.5 to 1.5, directly below the prop. If the two layers collided, the
    // prop would rest on it at y = 2 instead of reaching 0.5.
    s.Box("Character", {0, 1, 0}, glm::vec3(1.f), "Character");
    body->SetIsKinematic(false);
    s.FixedSteps(100);
    EXPECT_NEAR(prop->transform().position().y, 0.5f, 0.05f);

    // A Default-layer box in the way stops it.
    PhysicsTestScene other;
    // The table's top is at y = 1, so a cup 0.2 high comes to rest with its centre at 1.1.
    other.Box("Table", {0, 0.5f, 0}, {4, 1, 4});
    GameObject& cup = other.Box("Cup", {0, 2, 0}, glm::vec3(0.2f), "HideObject");
    cup.AddComponent<Rigidbody>();
    other.FixedSteps(100);
    EXPECT_NEAR(cup.transform().position().y, 1.1f, 0.05f);
}

TEST_F(RigidbodyTest, BodyOutsideTheWorldIgnoresForces) {
    body->SetIsKinematic(false);
    prop->SetActive(false);
    // A force given to an inactive object is dropped, not stored; VelocityChange would otherwise
    // show up at once as a speed of 50.
    body->AddForce({0, 0, 50}, ForceMode::VelocityChange);
    EXPECT_EQ(body->velocity(), glm::vec3(0.f));
    s.FixedSteps(5);
    EXPECT_EQ(prop->transform().position(), glm::vec3(0, 2, 0));

    // Back in the world it starts from rest where its transform is.
    prop->transform().SetPosition({5, 2, 0});
    prop->SetActive(true);
    s.FixedSteps(1);
    EXPECT_NEAR(prop->transform().position().x, 5.f, 1e-5f);
    // A single step from rest lowers it by only about 0.004, so the check asks for any fall at
    // all.
    EXPECT_LT(prop->transform().position().y, 2.f);
}

TEST_F(RigidbodyTest, SameThrowGivesTheSamePathEveryRun) {
    // Builds a fresh scene per run. The boxes are spaced 1.1 apart in height and shifted by 0.3,
    // with different pushes, so they collide and the order in which contacts are solved can affect
    // the result.
    auto run = [] {
        PhysicsTestScene local;
        local.Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, "Ground");
        for (int i = 0; i < 5; ++i) {
            GameObject& box = local.Box("Box", {0.3f * i, 1.f + 1.1f * i, 0}, glm::vec3(1.f));
            box.AddComponent<Rigidbody>().AddForce({1.f, 0, 0.5f * i}, ForceMode::Impulse);
        }
        local.FixedSteps(120);
        std::vector<glm::vec3> out;
        for (GameObject* o : local.scene.RootObjects())
            out.push_back(o->transform().position());
        return out;
    };
    // No tolerance: both the positions and the order of the root objects have to match exactly.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace hh
