// The race ghost's looks on a small course: who it sees, how it pulls in and eats a racer,
// the player's revive, and a race won while the ghost is eating.

#include "RaceFixture.h"
#include "core/GameSave.h"
#include "platform/animation/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"
#include "race/RaceCatchCamera.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const glm::vec3 kOpenSpot{2.f, 0.f, 7.f};
const glm::vec3 kHiddenSpot{0.f, 0.f, -6.f};

class RaceBossTest : public RaceFixture {
protected:
    // A wall on the ghost's side of the player's start, and one for an NPC at kHiddenSpot.
    void ShieldPlayer() { Wall("PlayerCover", {-1.5f, 1.f, 0.f}, {0.8f, 2.f, 3.f}); }
    void ShieldHiddenSpot() { Wall("NpcCover", {-1.5f, 1.f, -5.5f}, {0.8f, 2.f, 4.f}); }
    bool Caught(RaceCharacter& racer) { return racer.m_Animator->GetBool("IsCaught"); }
    float Distance(const Component& c, glm::vec3 p) {
        return glm::distance(c.transform().position(), p);
    }
    bool Listed(RaceCharacter& racer) {
        for (const auto& r : race->AllCharacters)
            if (r.TryGet() == &racer)
                return true;
        return false;
    }
};

TEST_F(RaceBossTest, ARacerInTheOpenIsEatenWhileOneBehindAWallIsSafe) {
    ShieldPlayer();
    ShieldHiddenSpot();
    RaceNpc& open = Npc("Open", kOpenSpot);
    RaceNpc& hidden = Npc("Hidden", kHiddenSpot);
    Build();
    StartRace();
    RunUntilStage(RaceStage::Find);
    // The cone opens for 1 s, then its first scans find the NPC in the open.
    EXPECT_NEAR(RunUntilStage(RaceStage::Grab, 3.0), 1.05, 0.1);
    ASSERT_EQ(Stage(), RaceStage::Grab);
    EXPECT_EQ(gm->RaceGrabTime, 1);
    EXPECT_TRUE(Caught(open));
    EXPECT_FALSE(open.m_Agent->enabled());
    EXPECT_FALSE(Caught(hidden));
    EXPECT_FALSE(Listed(open));
    EXPECT_TRUE(Listed(hidden));
    EXPECT_FALSE(cone->IsShow);
    EXPECT_TRUE(boss->m_Animator->GetBool("IsGrab"));
    EXPECT_EQ(Plays("障碍跑吸人").size(), 1u);
    EXPECT_EQ(OneShots("被吃叫声1") + OneShots("被吃叫声2"), 1);

    // Pulled toward the hand for 2 s, then eaten: parked at its start, not at the hand.
    const glm::vec3 hand = boss->HandTrans->position();
    const float far = Distance(open, hand);
    RunSeconds(1.0);
    EXPECT_LT(Distance(open, hand), far * 0.75f);
    RunSeconds(1.05);
    EXPECT_FALSE(open.gameObject().activeSelf());
    EXPECT_LT(Distance(open, kOpenSpot), 0.2f);
    EXPECT_EQ(Plays("鬼吃人咀嚼声").size(), 1u);

    // 4 s after the catch the race runs on.
    EXPECT_NEAR(RunUntilStage(RaceStage::Moving, 3.0), 2.0, 0.1);
    EXPECT_FALSE(boss->m_Animator->GetBool("IsGrab"));
    EXPECT_TRUE(hidden.gameObject().activeSelf());

    // The next look sees nobody: an eaten NPC stays parked through the stages.
    RunUntilStage(RaceStage::Find, 14.0);
    EXPECT_FALSE(open.gameObject().activeSelf());
    RunUntilStage(RaceStage::Moving, 10.0);
    EXPECT_EQ(Stage(), RaceStage::Moving);
    EXPECT_EQ(gm->RaceGrabTime, 1);
    EXPECT_FALSE(Caught(hidden));
}

// The catch view takes the screen only from a player who has been caught: while an NPC is
// eaten the player is still steering in its own view.
TEST_F(RaceBossTest, TheCatchViewIsShownOnlyWhenThePlayerIsTheOneCaught) {
    ShieldPlayer();
    Npc("Open", kOpenSpot);
    GameObject& view = Obj("CatchView", nullptr, false);
    auto& catchCamera = Obj("CatchCamera").AddComponent<RaceCatchCamera>();
    catchCamera.m_Camera = view;
    catchCamera.m_Player = *player;
    Build();
    StartRace();
    RunUntilStage(RaceStage::Grab, 14.0);
    ASSERT_EQ(Stage(), RaceStage::Grab);
    ASSERT_FALSE(player->m_IsFound);
    for (int i = 0; i < 60; ++i) {
        Run(1);
        ASSERT_FALSE(view.activeSelf()) << "an NPC's catch, frame " << i;
    }

    // The next look finds the player in the open.
    player->transform().SetPosition({0.f, 0.f, 5.f});
    RunUntilStage(RaceStage::Find, 20.0);
    RunUntilStage(RaceStage::Grab, 3.0);
    ASSERT_TRUE(player->m_IsFound);
    Run(1);
    EXPECT_TRUE(view.activeSelf());
    RunUntilStage(RaceStage::WaitReply, 5.0);
    Run(1);
    EXPECT_FALSE(view.activeSelf());
}

TEST_F(RaceBossTest, TheGhostKeepsLevelWithThePlayerOnlyWhileTheRacersRun) {
    ShieldPlayer();
    Build();
    StartRace();
    const glm::vec3 spawn = boss->m_SpawnPos;
    Hold({0.f, 100.f});
    RunSeconds(1.0);
    Release();
    glm::vec3 ghost = boss->transform().position();
    EXPECT_FLOAT_EQ(ghost.x, spawn.x);
    EXPECT_FLOAT_EQ(ghost.y, spawn.y);
    EXPECT_NEAR(ghost.z, player->transform().position().z, 1e-4f);

    // During a look the player may move on; the ghost stays where the look began.
    player->transform().SetPosition({0.f, 0.f, 1.f});
    RunUntilStage(RaceStage::Find);
    const float lookZ = boss->transform().position().z;
    Hold({0.f, -100.f});
    RunSeconds(0.5);
    EXPECT_EQ(Stage(), RaceStage::Find);
    EXPECT_LT(player->transform().position().z, lookZ - 0.5f);
    EXPECT_FLOAT_EQ(boss->transform().position().z, lookZ);
}

TEST_F(RaceBossTest, TheEatenPlayerComesBackWhereTheConeCaughtIt) {
    Build();
    StartRace();
    reviveButton->onClick().AddListener([this] { race->RaceGameHide(); });
    RunUntilStage(RaceStage::Find);
    const glm::vec3 seenAt = player->transform().position();
    RunUntilStage(RaceStage::Grab, 3.0);
    ASSERT_EQ(Stage(), RaceStage::Grab);
    EXPECT_TRUE(player->m_IsFound);
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_EQ(race->PlayCamera->follow(), nullptr);
    EXPECT_EQ(race->PlayCamera->lookAt(), nullptr);
    EXPECT_EQ(gm->RaceGrabTime, 0);

    EXPECT_NEAR(RunUntilStage(RaceStage::WaitReply, 5.0), 4.0, 0.1);
    EXPECT_FALSE(gm->IsWin());
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_TRUE(hud->WaitReplayPanel->activeSelf());
    EXPECT_FALSE(hud->ReplayCloseBtn->gameObject().activeSelf());

    EXPECT_TRUE(Logged("analytics event RV_ButtonShow AD=RV_Revive"));
    reviveButton->onClick().Invoke();
    EXPECT_FALSE(hud->WaitReplayPanel->activeSelf());
    SettleAds();
    EXPECT_TRUE(Logged("ad rewarded RV_Revive"));
    ASSERT_EQ(Stage(), RaceStage::Moving);
    EXPECT_TRUE(race->m_IsRevived);
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_FALSE(player->m_IsFound);
    EXPECT_LT(glm::distance(player->transform().position(), seenAt), 0.2f);
    EXPECT_FALSE(Caught(*player));
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_EQ(race->PlayCamera->follow(), &player->transform());

    // The cone still opens and sees the revived player, but the ghost may not take it.
    RunUntilStage(RaceStage::Find, 14.0);
    for (int i = 0; i < 240 && Stage() == RaceStage::Find; ++i) {
        Run(1);
        EXPECT_NE(Stage(), RaceStage::Grab);
    }
    EXPECT_EQ(Stage(), RaceStage::Moving);
    EXPECT_TRUE(player->gameObject().activeSelf());

    // The protection lasts until the race is settled.
    SetStage(RaceStage::Settlement);
    EXPECT_FALSE(race->m_IsRevived);
    EXPECT_EQ(settlement->shown, std::vector<std::string>{"lose 0"});
}

// The player eaten in the open and the revive offer up; the publisher answers the revive
// advertisement as the test's parameter says.
class ReviveOffer : public RaceBossTest,
                    public ::testing::WithParamInterface<Varno::SimulatedAdOutcome> {
protected:
    bool RunToTheOffer() {
        Build();
        StartRace();
        RunUntilStage(RaceStage::WaitReply, 20.0);
        return Stage() == RaceStage::WaitReply;
    }
};

using ReviveRefused = ReviveOffer;

TEST_P(ReviveRefused, BringsTheOfferBackUntilItRunsOut) {
    ASSERT_TRUE(RunToTheOffer());
    RunSeconds(2.0);
    EXPECT_EQ(hud->ReplayCountDownText->text(), "3");

    SetAds(GetParam());
    race->RaceGameHide();
    SettleAds();
    EXPECT_EQ(Stage(), RaceStage::WaitReply);
    EXPECT_TRUE(hud->WaitReplayPanel->activeSelf());
    EXPECT_EQ(hud->ReplayCountDownText->text(), "5");  // counting again from the start
    EXPECT_FALSE(hud->ReplayCloseBtn->gameObject().activeSelf());
    EXPECT_FALSE(race->m_IsRevived);

    // Left alone, the offer ends the race as lost 5 s after it opened again.
    EXPECT_NEAR(RunUntilStage(RaceStage::Settlement, 8.0), 5.0 - 5 * kFrame, 0.1);
    EXPECT_FALSE(gm->IsWin());
    EXPECT_FALSE(hud->WaitReplayPanel->activeSelf());
    EXPECT_EQ(settlement->shown, std::vector<std::string>{"lose 0"});
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviveRefused,
                         ::testing::Values(Varno::SimulatedAdOutcome::Closed,
                                           Varno::SimulatedAdOutcome::Unavailable));

// A revive advertisement asked for after its race ended (the revive button's request racing
// the end of the offer) is answered during the next race's Prepare: the answer belongs to the
// race that ended and changes nothing.
using ReviveAfterTheRace = ReviveOffer;

TEST_P(ReviveAfterTheRace, AnAnswerForAnEndedRaceDoesNothing) {
    ASSERT_TRUE(RunToTheOffer());
    RunUntilStage(RaceStage::Settlement, 8.0);
    ASSERT_EQ(Stage(), RaceStage::Settlement);
    ASSERT_EQ(settlement->shown, std::vector<std::string>{"lose 0"});

    SetAds(GetParam());
    // The ad asked for after the race, the level entered again and started at once.
    race->RaceGameHide();
    gm->SetIsWin(true);
    SetStage(RaceStage::Prepare);
    SettleAds();
    EXPECT_EQ(Stage(), RaceStage::Prepare);
    EXPECT_FALSE(race->m_IsRevived);
    EXPECT_FALSE(hud->WaitReplayPanel->activeSelf());

    RunUntilStage(RaceStage::Moving, 10.0);
    ASSERT_EQ(Stage(), RaceStage::Moving);
    RunSeconds(8.0);
    EXPECT_NE(Stage(), RaceStage::Settlement);
    EXPECT_TRUE(gm->IsWin());
    EXPECT_EQ(settlement->shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviveAfterTheRace,
                         ::testing::Values(Varno::SimulatedAdOutcome::Earned,
                                           Varno::SimulatedAdOutcome::Closed,
                                           Varno::SimulatedAdOutcome::Unavailable));

// Asked for after its race ended and answered while the result card is still up: the answer
// changes nothing, the lost race stays lost.
TEST_P(ReviveAfterTheRace, AnAnswerWhileTheResultIsUpDoesNothing) {
    ASSERT_TRUE(RunToTheOffer());
    RunUntilStage(RaceStage::Settlement, 8.0);
    ASSERT_EQ(Stage(), RaceStage::Settlement);

    SetAds(GetParam());
    race->RaceGameHide();
    SettleAds();
    RunSeconds(1.0);
    EXPECT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_FALSE(race->m_IsRevived);
    EXPECT_FALSE(hud->WaitReplayPanel->activeSelf());
    EXPECT_FALSE(gm->IsWin());
    EXPECT_EQ(settlement->shown, std::vector<std::string>{"lose 0"});
}

// The course unloaded while the revive advertisement plays: its answer finds no race and
// does nothing.
using ReviveAnsweredWhenGone = ReviveOffer;

TEST_P(ReviveAnsweredWhenGone, ChangesNothing) {
    ASSERT_TRUE(RunToTheOffer());
    SetAds(GetParam());
    race->RaceGameHide();
    scene->Destroy(*course);
    Run(1);

    SettleAds();
    EXPECT_EQ(Stage(), RaceStage::WaitReply);
    EXPECT_FALSE(hud->WaitReplayPanel->activeSelf());
    EXPECT_TRUE(settlement->shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviveAnsweredWhenGone,
                         ::testing::Values(Varno::SimulatedAdOutcome::Earned,
                                           Varno::SimulatedAdOutcome::Unavailable));

TEST_F(RaceBossTest, WinningWhileTheGhostEatsEndsTheRaceAtOnce) {
    ShieldPlayer();
    player->TargetTrans->SetPosition({0.f, 0.f, 6.f});
    RaceNpc& open = Npc("Open", kOpenSpot);
    Build();
    StartRace();
    RunUntilStage(RaceStage::Find);
    RunUntilStage(RaceStage::Grab, 3.0);
    ASSERT_EQ(Stage(), RaceStage::Grab);
    Hold({0.f, 100.f});
    EXPECT_LT(RunUntilStage(RaceStage::Settlement, 4.0), 3.5);
    ASSERT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_TRUE(gm->IsWin());
    // The catch counts from the moment the NPC was seen.
    EXPECT_EQ(settlement->shown, std::vector<std::string>{"win 1"});
    EXPECT_FALSE(boss->gameObject().activeSelf());

    RunSeconds(4.0);  // the stopped grab never sets the race going again
    EXPECT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_FALSE(open.gameObject().activeSelf());
    EXPECT_LT(Distance(open, kOpenSpot), 0.2f);
    EXPECT_FALSE(cone->IsShow);
}

TEST_F(RaceBossTest, ARaceWonDuringALookLeavesNoConeOpenForTheNext) {
    ShieldPlayer();
    player->TargetTrans->SetPosition({0.f, 0.f, 2.f});
    Build();
    StartRace();
    RunUntilStage(RaceStage::Find);
    Hold({0.f, 100.f});  // out of cover while the cone is still opening
    RunUntilStage(RaceStage::Settlement, 1.0);
    ASSERT_EQ(Stage(), RaceStage::Settlement);
    Release();
    EXPECT_FALSE(cone->IsShow);

    // The next race (entering the level shows the player again): the player steps into the
    // open before any look.
    player->gameObject().SetActive(true);
    SetStage(RaceStage::Prepare);
    RunUntilStage(RaceStage::Moving, 10.0);
    Hold({0.f, -100.f});
    RunSeconds(2.0);
    Release();
    RunSeconds(3.0);
    EXPECT_EQ(Stage(), RaceStage::Moving);
    EXPECT_FALSE(player->m_IsFound);
    EXPECT_TRUE(stick->gameObject().activeSelf());
}

}  // namespace
}  // namespace hh::test
