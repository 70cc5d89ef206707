// Jump pads and landing zones on two floors joined by a pad's link over a gap.

#include <algorithm>
#include <cmath>

#include "RaceFixture.h"
#include "hideandseek/CharacterController.h"
#include "hideandseek/GameCharacter.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/sequence/SequenceRunner.h"
#include "race/AgentLinkMover.h"
#include "race/JumpTrigger.h"
#include "race/StopJumpTrigger.h"

namespace hh::test {
namespace {

constexpr float kHigh = 1.f;                 // the far floor's top
const glm::vec3 kFarSide{3.f, kHigh, 9.5f};  // a point beyond the gap
const glm::vec3 kLanding{3.f, kHigh, 7.5f};  // the landing spot before any launch

// Remembers when the figure first entered its object's trigger volume.
class EntryClock : public Component {
public:
    double enteredAt = -1.0;

protected:
    void OnTriggerEnter(Collider& other) override {
        if (enteredAt < 0.0 && other.gameObject().name() == "Figure")
            enteredAt = scene().clock().time;
    }
};

class CourseTriggerTest : public RaceFixture {
protected:
    // Floor A to z = 5, floor B from z = 6.2; a pad at the gap on A, a landing zone on B.
    void SetUp() override {
        RaceFixture::SetUp();
        Floor({0.f, -0.5f, 0.f}, {12.f, 1.f, 10.f});
        Floor({0.f, kHigh - 0.5f, 8.6f}, {12.f, 1.f, 4.8f});
        GameObject& pad = Obj("Pad", course);
        pad.transform().SetPosition({3.f, 0.f, 3.6f});
        auto& volume = pad.AddComponent<BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetCenter({0.f, 0.6f, 0.f});
        volume.SetSize({2.4f, 1.2f, 2.4f});
        GameObject& start = Obj("LinkStart", &pad);
        start.transform().SetLocalPosition({0.f, 0.f, 0.8f});
        GameObject& end = Obj("Landing", &pad);
        end.transform().SetPosition(kLanding);
        auto& link = pad.AddComponent<OffMeshLink>();
        link.startTransform = start.transform();
        link.endTransform = end.transform();
        jump = &pad.AddComponent<JumpTrigger>();
        landing = &end.transform();

        GameObject& zone = Obj("LandingZone", course);
        zone.transform().SetPosition(kLanding);
        auto& zoneVolume = zone.AddComponent<BoxCollider>();
        zoneVolume.SetIsTrigger(true);
        zoneVolume.SetCenter({0.f, 0.75f, 0.f});
        zoneVolume.SetSize({4.f, 1.5f, 3.f});
        zone.AddComponent<StopJumpTrigger>();
        zoneClock = &zone.AddComponent<EntryClock>();
        player->transform().SetPosition({-4.f, 0.f, -3.f});  // out of the way
    }

    // A figure on floor A; without an agent it can still be carried into the pad.
    GameObject& Figure(bool withAgent = true, bool withControl = true) {
        GameObject& f = Obj("Figure", course);
        f.SetLayer(kRacerLayer);
        f.transform().SetPosition({3.f, 0.f, 0.f});
        f.AddComponent<CapsuleCollider>().SetRadius(0.3f);
        if (withAgent) {
            f.AddComponent<NavMeshAgent>().speed = 3.f;
            f.AddComponent<AgentLinkMover>();
        }
        if (withControl)
            f.AddComponent<CharacterController>();
        return f;
    }

    // The player's figure, walked onto the pad, where it stops for the pad tip (at most 4 s).
    GameObject& PlayerAtThePadTip() {
        GameObject& f = Figure();
        f.AddComponent<GameCharacter>().m_IsPlayer = true;
        Build();
        auto& agent = *f.GetComponent<NavMeshAgent>();
        agent.SetEnabled(true);  // the character's start hook switched it off
        agent.SetDestination(kFarSide);
        for (int i = 0; i < 240 && !guide->m_GuidePanel->activeSelf(); ++i)
            Run(1);
        return f;
    }

    // Runs until the figure stands on the far floor (at most 6 s).
    bool RunUntilAcross(GameObject& f) {
        for (int i = 0; i < 360; ++i) {
            Run(1);
            if (f.transform().position().z > 6.5f &&
                !f.GetComponent<NavMeshAgent>()->isOnOffMeshLink())
                return true;
        }
        return false;
    }

    JumpTrigger* jump = nullptr;
    Transform* landing = nullptr;
    EntryClock* zoneClock = nullptr;
};

TEST_F(CourseTriggerTest, APadLaunchesAFigureAlongItsLinkToTheShiftedLandingSpot) {
    GameObject& f = Figure();
    Build();
    auto& agent = *f.GetComponent<NavMeshAgent>();
    auto& control = *f.GetComponent<CharacterController>();
    agent.SetDestination(kFarSide);
    for (int i = 0; i < 240 && OneShots("使用蹦床") == 0; ++i)
        Run(1);
    ASSERT_EQ(OneShots("使用蹦床"), 1);
    EXPECT_FALSE(control.m_ControlEnable);  // no stick steering during the jump
    EXPECT_FALSE(agent.autoTraverseOffMeshLink);
    EXPECT_EQ(jump->sequences().runningCount(), 1);
    // The landing spot moved along world z only, by at most 1, and the agent heads there.
    const glm::vec3 shifted = landing->position();
    EXPECT_FLOAT_EQ(shifted.x, kLanding.x);
    EXPECT_FLOAT_EQ(shifted.y, kLanding.y);
    EXPECT_LE(std::abs(shifted.z - kLanding.z), 1.f);
    EXPECT_NE(shifted.z, kLanding.z);
    EXPECT_NEAR(agent.destination().z, shifted.z, 0.2f);

    // The landing zone stops the figure; control comes back 0.3 s after it entered, which
    // is not when the hop lands.
    double restored = -1.0;
    for (int i = 0; i < 360 && restored < 0.0; ++i) {
        Run(1);
        if (control.m_ControlEnable)
            restored = Now();
    }
    ASSERT_GT(zoneClock->enteredAt, 0.0);
    EXPECT_NEAR(restored - zoneClock->enteredAt, StopJumpTrigger::kControlDelay, 2.0 / 60.0);
    ASSERT_TRUE(RunUntilAcross(f));
    RunSeconds(0.5);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(f.transform().position().x, shifted.x, 0.1f);
    EXPECT_NEAR(f.transform().position().z, shifted.z, 0.3f);
}

TEST_F(CourseTriggerTest, EveryLaunchShiftsTheLandingAgainAndRestartsTheOneLoop) {
    GameObject& f = Figure();
    Build();
    auto& agent = *f.GetComponent<NavMeshAgent>();
    std::vector<float> spots{landing->position().z};
    for (int launch = 0; launch < 3; ++launch) {
        agent.Warp({3.f, 0.f, 0.f});
        agent.SetDestination(kFarSide);
        int before = OneShots("使用蹦床");
        for (int i = 0; i < 240 && OneShots("使用蹦床") == before; ++i)
            Run(1);
        ASSERT_EQ(OneShots("使用蹦床"), before + 1) << launch;
        spots.push_back(landing->position().z);
        EXPECT_EQ(jump->sequences().runningCount(), 1);
        ASSERT_TRUE(RunUntilAcross(f)) << launch;
    }
    // Each launch starts from where the last one left the spot.
    for (size_t i = 1; i < spots.size(); ++i)
        EXPECT_LE(std::abs(spots[i] - spots[i - 1]), 1.f);
}

// Launched again and again, the landing spot keeps wandering but never leaves the landing
// zone's z extent (7.5 +- 1.5 here), so the link always joins the two floors.
TEST_F(CourseTriggerTest, TheWanderingLandingStaysInsideTheLandingZone) {
    GameObject& f = Figure();
    Build();
    EXPECT_FLOAT_EQ(jump->m_LandingMinZ, 6.f);
    EXPECT_FLOAT_EQ(jump->m_LandingMaxZ, 9.f);
    float lowest = kLanding.z, highest = kLanding.z, last = kLanding.z;
    for (int launch = 0; launch < 300; ++launch) {
        jump->Launch(f);
        const glm::vec3 spot = landing->position();
        ASSERT_GE(spot.z, 6.f) << launch;
        ASSERT_LE(spot.z, 9.f) << launch;
        ASSERT_LE(std::abs(spot.z - last), 1.f) << launch;
        EXPECT_FLOAT_EQ(spot.x, kLanding.x);
        EXPECT_FLOAT_EQ(spot.y, kLanding.y);
        lowest = std::min(lowest, spot.z);
        highest = std::max(highest, spot.z);
        last = spot.z;
    }
    EXPECT_LT(lowest, 6.5f);  // it does wander over the whole zone
    EXPECT_GT(highest, 8.5f);
    EXPECT_EQ(jump->sequences().runningCount(), 1);

    auto& agent = *f.GetComponent<NavMeshAgent>();
    agent.Warp({3.f, 0.f, 0.f});
    agent.SetDestination(kFarSide);
    ASSERT_TRUE(RunUntilAcross(f));
    EXPECT_FALSE(log.Contains("floor of its start"));
}

// With no landing zone around the spot the scene put, the spot wanders within 1 of it, both
// nearer and farther.
TEST_F(CourseTriggerTest, WithoutALandingZoneTheSpotWandersWithinOneOfItsPlace) {
    GameObject& f = Figure();
    scene->FindByPath("Course/LandingZone")->transform().SetPosition({-30.f, kHigh, -30.f});
    Build();
    EXPECT_FLOAT_EQ(jump->m_LandingMinZ, kLanding.z - 1.f);
    EXPECT_FLOAT_EQ(jump->m_LandingMaxZ, kLanding.z + 1.f);
    float lowest = kLanding.z, highest = kLanding.z;
    for (int launch = 0; launch < 100; ++launch) {
        jump->Launch(f);
        lowest = std::min(lowest, landing->position().z);
        highest = std::max(highest, landing->position().z);
    }
    EXPECT_GE(lowest, kLanding.z - 1.f);
    EXPECT_LT(lowest, kLanding.z - 0.5f);
    EXPECT_LE(highest, kLanding.z + 1.f);
    EXPECT_GT(highest, kLanding.z + 0.5f);
}

// A figure launched by one pad and then by another has one traversal loop, on the pad that
// launched it last: two loops would cross one link twice in the same frame.
TEST_F(CourseTriggerTest, AFigureHasOneTraversalLoopWhicheverPadStartedIt) {
    GameObject& pad2 = Obj("Pad2", course);
    pad2.transform().SetPosition({-3.f, 0.f, 3.6f});
    GameObject& start2 = Obj("LinkStart", &pad2);
    start2.transform().SetLocalPosition({0.f, 0.f, 0.8f});
    GameObject& end2 = Obj("Landing", &pad2);
    end2.transform().SetPosition({-3.f, kHigh, 7.5f});
    auto& link2 = pad2.AddComponent<OffMeshLink>();
    link2.startTransform = start2.transform();
    link2.endTransform = end2.transform();
    auto& jump2 = pad2.AddComponent<JumpTrigger>();
    GameObject& f = Figure();
    Build();
    jump->Launch(f);
    EXPECT_EQ(jump->sequences().runningCount() + jump2.sequences().runningCount(), 1);
    jump2.Launch(f);
    EXPECT_EQ(jump->sequences().runningCount(), 0);
    EXPECT_EQ(jump2.sequences().runningCount(), 1);
    ASSERT_TRUE(RunUntilAcross(f));
    EXPECT_NEAR(f.transform().position().x, -3.f, 0.3f);
}

TEST_F(CourseTriggerTest, AFigureWithoutAnAgentLaunchesNothingButLosesControl) {
    GameObject& f = Figure(false, true);
    Build();
    for (int i = 0; i < 40; ++i) {
        f.transform().Translate({0.f, 0.f, 0.1f});
        Run(1);
    }
    EXPECT_EQ(OneShots("使用蹦床"), 0);
    EXPECT_EQ(landing->position(), kLanding);
    EXPECT_FALSE(f.GetComponent<CharacterController>()->m_ControlEnable);
    EXPECT_EQ(jump->sequences().runningCount(), 0);
}

// The player waits on the pad for the pad tip; closing the tip launches it, whether by the
// tip's own button or by a touch of the stick (which closes every prompt).
class PadTipClosed : public CourseTriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PadTipClosed, ThePlayerWaitsForThePadTipAndClosingItLaunches) {
    const bool byStick = GetParam();
    GameObject& f = PlayerAtThePadTip();
    auto& agent = *f.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(guide->m_GuidePanel->activeSelf());
    EXPECT_FALSE(agent.enabled());  // it stands on the pad
    RunSeconds(1.0);
    EXPECT_EQ(OneShots("使用蹦床"), 0);
    EXPECT_EQ(landing->position(), kLanding);

    if (byStick) {
        stick->gameObject().SetActive(true);
        Hold({0.f, 0.f});
        Run(1);
        Release();
    } else {
        guide->m_TipPanel->GetComponent<Button>()->onClick().Invoke();
    }
    EXPECT_FALSE(guide->m_GuidePanel->activeSelf());
    EXPECT_TRUE(agent.enabled());
    EXPECT_EQ(OneShots("使用蹦床"), 1);
    EXPECT_TRUE(RunUntilAcross(f));
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrStick, PadTipClosed, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByStick" : "ByTipButton"; });

// A pad taken away while the player waits on it for the pad tip: closing the tip gives the
// player its agent back and launches nothing.
TEST_F(CourseTriggerTest, APadGoneBeforeItsTipClosesLeavesThePlayerFreeToWalk) {
    GameObject& f = PlayerAtThePadTip();
    auto& agent = *f.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(guide->m_GuidePanel->activeSelf());
    ASSERT_FALSE(agent.enabled());
    scene->Destroy(jump->gameObject());
    Run(1);

    guide->m_TipPanel->GetComponent<Button>()->onClick().Invoke();
    EXPECT_TRUE(agent.enabled());
    EXPECT_EQ(OneShots("使用蹦床"), 0);
}

}  // namespace
}  // namespace hh::test
