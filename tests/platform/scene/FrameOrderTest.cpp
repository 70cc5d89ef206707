// Systems run in their declared order within each phase, whoever asked for them first, and
// the phases run in the frame's order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace hh {
namespace {

using Trace = std::vector<std::string>;

// Records its name for two phases only, Navigation and Tweens, which is enough to show both the
// order of systems within a phase and the order of the phases.
struct Probe : SceneSystem {
    Probe(Trace& trace, std::string name, int order)
        : trace(trace), name(std::move(name)), order(order) {}
    int Order() const override { return order; }
    void OnPhase(FramePhase phase, Scene& scene) override {
        if (phase == FramePhase::Navigation || phase == FramePhase::Tweens)
            trace.push_back(name + (phase == FramePhase::Navigation ? ".nav" : ".tweens"));
        // The name is logged before this call, so what a spawned system logs comes after it. The
        // hook is cleared once the call has returned, so it fires in one Navigation phase and is
        // not destroyed while it runs.
        if (spawnDuring && phase == FramePhase::Navigation) {
            spawnDuring(scene);
            spawnDuring = nullptr;
        }
    }
    Trace& trace;
    std::string name;
    int order;
    std::function<void(Scene&)> spawnDuring;
};

// Each N makes a distinct system type, so a test can hand one scene several probes.
template <int N>
struct ProbeOf : Probe {
    using Probe::Probe;
};

TEST(FrameOrderTest, SystemsRunByDeclaredOrderNotByCreationAndPhasesInFrameOrder) {
    Trace trace;
    Scene scene;
    // Created last-first: the declared order still wins.
    scene.AddSystem<ProbeOf<3>>(trace, "tweens", SystemOrder::kTweens);
    scene.AddSystem<ProbeOf<1>>(trace, "navigation", SystemOrder::kNavigation);
    scene.AddSystem<ProbeOf<2>>(trace, "physics", SystemOrder::kPhysics);
    scene.Frame(1.0 / 60.0);
    EXPECT_EQ(trace, (Trace{"navigation.nav", "physics.nav", "tweens.nav", "navigation.tweens",
                            "physics.tweens", "tweens.tweens"}));
}

TEST(FrameOrderTest, ASystemCreatedDuringAPhaseJoinsItOnlyWhenItsPlaceIsStillAhead) {
    Trace trace;
    Scene scene;
    Probe& middle = scene.AddSystem<ProbeOf<1>>(trace, "middle", 50);
    middle.spawnDuring = [&trace](Scene& s) {
        s.AddSystem<ProbeOf<2>>(trace, "before", 10);
        s.AddSystem<ProbeOf<3>>(trace, "after", 90);
    };
    scene.Frame(1.0 / 60.0);
    // "before" (10) lies behind the running 50, so it misses Navigation and first shows up in
    // Tweens; "after" (90) is still ahead and joins at once.
    EXPECT_EQ(trace,
              (Trace{"middle.nav", "after.nav", "before.tweens", "middle.tweens", "after.tweens"}));
}

}  // namespace
}  // namespace hh
