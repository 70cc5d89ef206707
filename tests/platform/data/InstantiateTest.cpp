// Copies of object trees: references inside the copy point at the copy, outside ones stay.

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/data/ObjectCloner.h"
#include "platform/log/LogCapture.h"
#include "platform/math/MathUtil.h"

namespace hh::datatest {
namespace {

class Loose : public Component {};  // never registered

// Loads one tree, Orig with its Child, beside a separate object, Outside. Orig's components refer
// both into the tree and out of it, singly, in lists and inside records, so that each test can
// clone Orig and see which references moved.
class InstantiateTest : public testing::Test {
protected:
    void SetUp() override {
        // The counter is static and would otherwise carry over wakes from the test before.
        Probe::wakeCount = 0;
        LoadResult r = SceneLoader(scene, FixtureOptions())
                           .LoadSceneText(R"({"objects": [
            {"name": "Outside"},
            {"name": "Orig", "layer": "Water", "tag": "Player",
             "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
             "components": [
               {"type": "Probe", "m_Value": 5, "m_Target": "@/Orig/Child", "m_Other": "@/Outside",
                "m_Peer": "@/Orig/Child:Probe", "m_Points": ["@/Orig/Child", "@/Outside"]},
               {"type": "KindSampler", "m_Objects": ["@/Orig", "@/Outside"],
                "m_Route": {"points": [{"look": "@/Orig/Child"}, {"look": "@/Outside"}]},
                "m_Label": "copied", "Speed": 3}],
             "children": [{"name": "Child", "active": false,
                           "components": [{"type": "Probe", "m_Target": "@/Orig"}]}]}]})",
                                          "clone.json");
        // A fatal failure in SetUp keeps the test body from running, so tests can dereference the
        // two pointers without checking them.
        ASSERT_TRUE(r.ok) << r.error;
        // Roots come in the order of the "objects" list, so Outside must stay first in the text
        // above.
        outside = r.roots[0];
        original = r.roots[1];
    }

    Scene scene;
    // Both pointers are borrowed from the scene and are valid as long as it keeps the objects.
    GameObject* outside = nullptr;
    GameObject* original = nullptr;
};

TEST_F(InstantiateTest, ReferencesIntoTheCopyPointAtTheCopy) {
    GameObject& copy = Instantiate(*original);
    GameObject& child = copy.transform().GetChild(0).gameObject();
    auto& probe = *copy.GetComponent<Probe>();
    auto& sampler = *copy.GetComponent<KindSampler>();

    EXPECT_EQ(probe.m_Target.TryGet(), &child);
    EXPECT_EQ(probe.m_Peer.TryGet(), child.GetComponent<Probe>());
    ASSERT_EQ(probe.m_Points.size(), 2u);
    // The list holds transforms although the scene text names plain objects, so the comparison is
    // with the child's transform.
    EXPECT_EQ(probe.m_Points[0].TryGet(), &child.transform());
    EXPECT_EQ(sampler.m_Objects[0].TryGet(), &copy);
    EXPECT_EQ(sampler.m_Route.points[0].look.TryGet(), &child);
    // The parent refers to the child and the child back to the parent, so both copies must exist
    // before all of these references can be redirected.
    EXPECT_EQ(child.GetComponent<Probe>()->m_Target.TryGet(), &copy);

    // Outside references are kept as they are.
    EXPECT_EQ(probe.m_Other.TryGet(), outside);
    // One list mixes both cases: entry 0 moved to the copy while entry 1 stayed, so the choice is
    // made per entry and not per list.
    EXPECT_EQ(probe.m_Points[1].TryGet(), &outside->transform());
    EXPECT_EQ(sampler.m_Objects[1].TryGet(), outside);
    EXPECT_EQ(sampler.m_Route.points[1].look.TryGet(), outside);

    // The original is untouched.
    auto& source = *original->GetComponent<Probe>();
    EXPECT_EQ(source.m_Target.TryGet(), scene.FindByPath("Orig/Child"));
}

TEST_F(InstantiateTest, CopiesValuesFlagsAndPoseAndWakesWithFieldsSet) {
    // The scene text gave 5, so finding 11 in the copy shows that it was taken from the live
    // object and not from the loaded data.
    original->GetComponent<Probe>()->m_Value = 11;  // run-time values are what gets copied
    original->GetComponent<KindSampler>()->SetEnabled(false);
    GameObject& copy = Instantiate(*original);

    // Just the root of the copy gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy.name(), "Orig(Clone)");
    EXPECT_EQ(copy.tag(), "Player");
    EXPECT_EQ(copy.layer(), 4);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(copy.transform().localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(copy.GetComponent<KindSampler>()->m_Label, "copied");
    EXPECT_FLOAT_EQ(copy.GetComponent<KindSampler>()->speed(), 3.f);
    EXPECT_FALSE(copy.GetComponent<KindSampler>()->enabled());

    auto& probe = *copy.GetComponent<Probe>();
    EXPECT_TRUE(probe.woke);
    // The probe records what it saw on waking. 11 there means the fields were filled in before the
    // wake; a copy woken first would have recorded a value from before the copying.
    EXPECT_EQ(probe.valueAtAwake, 11);
    EXPECT_TRUE(probe.targetSetAtAwake);
    GameObject& child = copy.transform().GetChild(0).gameObject();
    EXPECT_EQ(child.name(), "Child");
    EXPECT_FALSE(child.activeSelf());
    // The inactive child is copied but not woken, because waking waits for an object to be active.
    EXPECT_FALSE(child.GetComponent<Probe>()->woke);
}

TEST_F(InstantiateTest, PlacesTheCopyUnderAParentOrAtAPose) {
    GameObject& holder = scene.CreateObject("Holder");
    // The offset of 10 on X separates the local from the world reading of a pose: local (1, 2, 3)
    // under this holder is (11, 2, 3) in the world.
    holder.transform().SetPosition({10, 0, 0});
    GameObject& local = Instantiate(*original, &holder.transform());
    EXPECT_EQ(local.ParentObject(), &holder);
    EXPECT_EQ(local.transform().localPosition(), glm::vec3(1, 2, 3));

    // With an explicit pose, position and rotation are in world space even under a parent. World X
    // 0 below a holder at X 10 means a local X of -10, and the half turn about Y points forward at
    // -Z.
    GameObject& placed =
        Instantiate(*original, {0, 0, 7}, MathUtil::Euler(0, 180, 0), &holder.transform());
    EXPECT_NEAR(placed.transform().position().z, 7.f, 1e-5f);
    EXPECT_NEAR(placed.transform().position().x, 0.f, 1e-5f);
    EXPECT_NEAR(placed.transform().forward().z, -1.f, 1e-5f);
}

TEST_F(InstantiateTest, UnregisteredComponentsAreLeftOutWithALogLine) {
    LogCapture log;
    // Loose is added at run time, on top of the registered components, to show that one component
    // that can't be copied doesn't stop the rest of the clone.
    original->AddComponent<Loose>();
    GameObject& copy = Instantiate(*original);
    EXPECT_EQ(copy.GetComponent<Loose>(), nullptr);
    EXPECT_NE(copy.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(log.Contains("Loose"));
}

}  // namespace
}  // namespace hh::datatest
