/*
 * Watches which triggers a component sets on an animator and when. Add builds an object with an
 * animator and the component, and Watch steps the scene frame by frame, noting and clearing each
 * trigger it finds set. The cases check the random wait between triggers, the index added to the
 * name, firing once without Loop, and going on after the object was hidden.
 */
#include "scenery/VGUtilsAnimatorPeriodParam.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SceneryFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace hh::test {
namespace {

// Triggers nothing consumes, so a set one can be read back (and cleared) by the test.
const char* kController = R"({
  "parameters": [ {"name": "Start", "type": "trigger"}, {"name": "Start1", "type": "trigger"},
                  {"name": "Start2", "type": "trigger"}, {"name": "Start3", "type": "trigger"},
                  {"name": "Start4", "type": "trigger"}, {"name": "Wave", "type": "trigger"} ],
  "clips": { "Idle": { "length": 1, "loop": true, "curves": [] } },
  "layers": [ { "name": "Base", "defaultState": "Idle",
                "states": [ {"name": "Idle", "clip": "Idle"} ] } ] })";
const char* kNames[] = {"Start", "Start1", "Start2", "Start3", "Start4", "Wave"};

struct Fire {
    double time;
    std::string name;
};

class VGUtilsAnimatorPeriodParamTest : public SceneryFixture {
protected:
    // The animator member is pointed at the newest object, so Watch follows only that one even
    // when a test adds several to the same scene.
    VGUtilsAnimatorPeriodParam& Add(bool useIndex, int indexMin, int indexMax, bool loop = true) {
        auto& go = scene.CreateInactiveObject("Toy");
        animator = &go.AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(kController, "toy.json"));
        auto& c = go.AddComponent<VGUtilsAnimatorPeriodParam>();
        c.UseIndex = useIndex;
        c.IndexMin = indexMin;
        c.IndexMax = indexMax;
        c.Loop = loop;
        go.SetActive(true);
        return c;
    }

    // The triggers the animator received over `seconds` of 1/60 s frames.
    std::vector<Fire> Watch(double seconds) {
        std::vector<Fire> fires;
        for (int f = 0; f < static_cast<int>(seconds * 60.0); ++f) {
            Run(1);
            for (const char* name : kNames) {
                // A set trigger would stay set, as no transition uses it up, and would be counted
                // again on every frame unless it is reset here.
                if (animator->GetBool(name)) {
                    fires.push_back({scene.clock().time, name});
                    animator->ResetTrigger(name);
                }
            }
        }
        return fires;
    }

    Animator* animator = nullptr;
};

TEST_F(VGUtilsAnimatorPeriodParamTest, FiresItsTriggerEveryTwoToFourSeconds) {
    auto& c = Add(false, 1, 1);
    auto fires = Watch(40.0);
    // Waits of at least 2 s allow at most 20 triggers in 40 s. Waits of at most 4 s plus one frame
    // guarantee 9.
    ASSERT_GE(fires.size(), 9u);
    ASSERT_LE(fires.size(), 20u);
    double last = 0.0;
    for (const Fire& f : fires) {
        EXPECT_EQ(f.name, "Start");
        EXPECT_GE(f.time - last, 2.0 - 1e-6);
        // A wait that runs out between two frames is only noticed on the next one, hence the extra
        // 1/60 s.
        EXPECT_LE(f.time - last, 4.0 + 1.0 / 60.0 + 1e-6);
        last = f.time;
    }
    EXPECT_EQ(c.lastTrigger(), "Start");
}

TEST_F(VGUtilsAnimatorPeriodParamTest, TriggerNameCarriesAnIndexBelowIndexMax) {
    struct Case {
        const char* name;
        int indexMin, indexMax;
        std::set<std::string> expected;
    };
    // The upper end is excluded, so 1 to 4 gives the indices 1, 2 and 3. With equal ends the lower
    // one is used.
    const Case cases[] = {
        {"one to four", 1, 4, {"Start1", "Start2", "Start3"}},
        {"equal ends", 2, 2, {"Start2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(true, c.indexMin, c.indexMax);
        std::set<std::string> seen;
        // Two minutes give at least 29 triggers, enough for each of the three names to turn up.
        for (const Fire& f : Watch(120.0))
            seen.insert(f.name);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(VGUtilsAnimatorPeriodParamTest, WithoutLoopFiresOnce) {
    Add(false, 1, 1, false);
    // With Loop on, 20 s would bring at least four triggers.
    EXPECT_EQ(Watch(20.0).size(), 1u);
}

TEST_F(VGUtilsAnimatorPeriodParamTest, HiddenAndShownAgainKeepsFiring) {
    auto& c = Add(false, 1, 1);
    // One second is shorter than the shortest wait, so the object is hidden before its first
    // trigger.
    Watch(1.0);
    c.gameObject().SetActive(false);
    Run(10);
    c.gameObject().SetActive(true);
    // Two of the longest waits take just over 8 s, so 10 s must hold two triggers if the waiting
    // starts anew.
    EXPECT_GE(Watch(10.0).size(), 2u);
}

}  // namespace
}  // namespace hh::test
