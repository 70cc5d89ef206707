// Transform math in the engine's conventions: left-handed, Y up, Z forward, Euler z-x-y.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/math/MathUtil.h"
#include "platform/scene/Scene.h"
#include "support/ExpectNear.h"

namespace hh {
namespace {

using test::ExpectNear;

// Angles in degrees, a direction to turn, and the direction it should become.
struct RotationCase {
    glm::vec3 euler;
    glm::vec3 input;
    glm::vec3 expected;
};

TEST(MathConventions, EulerRotationsTable) {
    // Quarter and half turns pin down the sign of each axis, and the 90, 90, 90 row pins the order
    // in which they apply. The last row checks a partial tilt: forward turned 30 degrees about X
    // has y = -sin 30 = -0.5 and z = cos 30 = 0.866.
    const RotationCase cases[] = {
        {{0, 90, 0}, kForward, kRight},  // +Y turns forward toward right
        {{0, -90, 0}, kForward, -kRight},
        {{90, 0, 0}, kForward, -kUp},  // +X tilts forward toward down
        {{0, 0, 90}, kRight, kUp},     // +Z turns right toward up
        {{0, 180, 0}, kRight, -kRight},
        // z first, then x, then y: right -> up (z) -> forward (x 90 tilts up to forward)
        // -> right (y 90).
        {{90, 90, 90}, kRight, kRight},
        {{30, 0, 0}, kForward, {0, -0.5f, 0.8660254f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(MathUtil::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(MathConventions, EulerRoundTrip) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {-45, 10, 5}, {80, 300, 120}, {0, 0, 0}};
    for (glm::vec3 e : cases) {
        glm::vec3 back = MathUtil::ToEuler(MathUtil::Euler(e));
        // Different angles may name the same rotation: compare rotations.
        glm::quat a = MathUtil::Euler(e), b = MathUtil::Euler(back);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // its absolute value is compared.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-5f);
        for (int i = 0; i < 3; ++i) {
            // ToEuler reports each angle from 0 up to but not including 360, so a negative input
            // comes back as its positive equivalent.
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
    }
    // For these inputs the angles themselves are expected back, with -45 reported as -45 + 360 =
    // 315.
    ExpectNear(MathUtil::ToEuler(MathUtil::Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
    ExpectNear(MathUtil::ToEuler(MathUtil::Euler(-45, 0, 0)), {315, 0, 0}, 1e-3f);
}

TEST(MathConventions, LookRotationAnglesAndSlerp) {
    ExpectNear(MathUtil::LookRotation(kRight) * kForward, kRight);
    ExpectNear(MathUtil::LookRotation(kRight) * kUp, kUp);
    ExpectNear(MathUtil::LookRotation(kUp) * kForward, kUp);  // parallel to up still works
    // A zero direction has nothing to look at and leaves forward unchanged.
    ExpectNear(MathUtil::LookRotation({0, 0, 0}) * kForward, kForward);
    EXPECT_NEAR(MathUtil::Angle(kForward, kRight), 90.f, 1e-4f);
    // The second vector is not of unit length, so Angle has to allow for the lengths.
    EXPECT_NEAR(MathUtil::Angle(kForward, {1, 0, 1}), 45.f, 1e-4f);
    // A zero vector has no direction; the answer is exactly 0 rather than NaN.
    EXPECT_EQ(MathUtil::Angle({0, 0, 0}, kRight), 0.f);
    EXPECT_NEAR(MathUtil::SignedAngle(kForward, kRight, kUp), 90.f, 1e-4f);
    EXPECT_NEAR(MathUtil::SignedAngle(kForward, -kRight, kUp), -90.f, 1e-4f);
    // glm's constructor takes w first, so (1, 0, 0, 0) is the identity. Halfway to 90 degrees
    // about Y is 45, which turns forward to the diagonal between forward and right.
    glm::quat half = MathUtil::Slerp(glm::quat(1, 0, 0, 0), MathUtil::Euler(0, 90, 0), 0.5f);
    ExpectNear(half * kForward, glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(MathUtil::Slerp(kForward, kRight, 0.5f), glm::normalize(glm::vec3(1, 0, 1)));
    // Angles wrap into the range above -180 up to and including 180: 270 - 360 = -90, and -180
    // becomes 180.
    EXPECT_NEAR(MathUtil::WrapAngle(270.f), -90.f, 1e-4f);
    EXPECT_NEAR(MathUtil::WrapAngle(-180.f), 180.f, 1e-4f);
}

TEST(Transform, WorldAndLocalThroughParents) {
    Scene scene;
    Transform& parent = scene.CreateObject("P").transform();
    Transform& child = scene.CreateObject("C", &parent).transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {12, 0, 0});  // parent's forward is world right, scaled 2
    ExpectNear(child.forward(), kRight);
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
    // TransformDirection turns without scaling, so the length stays 1; TransformVector also
    // applies the scale of 2.
    ExpectNear(parent.TransformDirection(kForward), kRight);
    ExpectNear(parent.TransformVector(kForward), {2, 0, 0});
    child.SetPosition({10, 0, 4});
    // The world offset from the parent is (0, 0, 4). With the parent turned 90 degrees about Y,
    // its own right points to world -Z, so the offset is -4 along local X, and the scale of 2
    // halves it to -2.
    ExpectNear(child.localPosition(), {-2, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
}

TEST(Transform, SetParentKeepsWorldOrLocal) {
    Scene scene;
    Transform& a = scene.CreateObject("A").transform();
    Transform& b = scene.CreateObject("B").transform();
    a.SetPosition({5, 0, 0});
    a.SetEulerAngles({0, 90, 0});
    b.SetPosition({5, 0, 3});
    b.SetParent(&a, true);
    ExpectNear(b.position(), {5, 0, 3});
    // The offset from a is (0, 0, 3) in world space, which is -3 along a's own X axis after its 90
    // degree turn.
    ExpectNear(b.localPosition(), {-3, 0, 0});
    ExpectNear(b.forward(), kForward);
    // With false the local values stay and the world position changes, the opposite of the call
    // above.
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), {-3, 0, 0});  // local values kept, now relative to the world
}

TEST(Transform, FindByNameAndPathIncludingInactive) {
    Scene scene;
    Transform& root = scene.CreateObject("Panel").transform();
    Transform& bg = scene.CreateInactiveObject("Background", &root).transform();
    Transform& icon = scene.CreateObject("IconImg", &bg).transform();
    EXPECT_EQ(root.Find("Background"), &bg);
    EXPECT_EQ(root.Find("Background/IconImg"), &icon);
    EXPECT_EQ(root.Find("IconImg"), nullptr);  // only direct children by plain name
    EXPECT_EQ(root.Find("Background/Nope"), nullptr);
    EXPECT_EQ(scene.FindByPath("Panel/Background/IconImg"), &icon.gameObject());
    // The root has one child, so index 3 is out of range and throws instead of returning null.
    EXPECT_THROW(root.GetChild(3), std::out_of_range);
}

// The derived type below shows that a lookup for Marker also finds components derived from it.
class Marker : public Component {};
class OtherMarker : public Marker {};

TEST(Transform, ComponentLookupsDepthFirstSelfFirstActiveOnly) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    GameObject& a = scene.CreateObject("A", &root.transform());
    GameObject& a1 = scene.CreateObject("A1", &a.transform());
    GameObject& b = scene.CreateInactiveObject("B", &root.transform());
    auto& m1 = a1.AddComponent<Marker>();
    auto& mb = b.AddComponent<OtherMarker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m1);
    // B is inactive, so its OtherMarker is left out here; passing true on the next line brings it
    // in.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The flag is needed even when the search starts at the inactive object that holds the
    // component.
    EXPECT_EQ(b.GetComponentInChildren<Marker>(true), &mb);
    // The search upward also begins with the object itself, so A1's own Transform is found before
    // that of A.
    EXPECT_EQ(a1.GetComponentInParent<Transform>(), &a1.transform());
    auto& own = root.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &own);  // self first
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(true), &mb);
    // The markers on Root and A1 count; the one on inactive B does not.
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 2u);
}

TEST(Scene, KeepAcrossLoads) {
    Scene scene;
    GameObject& kept = scene.CreateObject("Manager");
    GameObject& child = scene.CreateObject("Child", &kept.transform());
    scene.CreateObject("Room");
    scene.DontDestroyOnLoad(child);  // applies to the root
    scene.UnloadNonPersistent();
    // The frame lets the unloading finish, after which "Room" is no longer among the roots.
    scene.Frame(1.0 / 60);
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    EXPECT_EQ(scene.RootObjects()[0]->name(), "Manager");
    EXPECT_TRUE(scene.IsKeptAcrossLoads(child));
}

TEST(Ref, ThrowsWhenUnsetOrDestroyed) {
    Scene scene;
    Ref<GameObject> unset;
    EXPECT_THROW(unset->name(), MissingReference);
    GameObject& o = scene.CreateObject("Gone");
    // Refers to the transform and not the object, to show that destroying the object ends
    // references to its components too.
    Ref<Transform> t(o.transform());
    scene.Destroy(o);
    EXPECT_TRUE(t.IsAlive());  // destruction waits for the end of the frame
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(t.IsAlive());
    // TryGet answers null for a destroyed target, where the arrow operator throws.
    EXPECT_EQ(t.TryGet(), nullptr);
    EXPECT_THROW(t->position(), MissingReference);
}

}  // namespace
}  // namespace hh
