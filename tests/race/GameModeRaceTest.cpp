// The race controller on a small course: the Prepare sequence, the obstacle set, the ghost's
// look timing, the race tutorial, steering and the finish.

#include <algorithm>

#include "RaceFixture.h"
#include "core/GameSave.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "race/RaceGuideTrigger.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class GameModeRaceTest : public RaceFixture {
protected:
    // The player behind a wall that shadows the whole width of the cone: nobody is seen.
    void HideEveryone() { Wall("Cover", {-3.f, 1.f, 12.5f}, {1.f, 2.f, 55.f}); }
    bool Active(const Ref<VirtualCamera>& camera) { return camera->gameObject().activeSelf(); }
    // The game time of the last play of a sound after `since`, or -1.
    double LastPlay(const std::string& clip, double since) {
        double last = -1.0;
        for (double t : Plays(clip))
            if (t >= since - 1e-9)
                last = t;
        return last;
    }
};

TEST_F(GameModeRaceTest, PrepareBringsTheRacersInOneByOneThenCountsDownIntoMoving) {
    for (int i = 0; i < 3; ++i)
        Npc("Npc" + std::to_string(i), {-6.f + 4.f * i, 0.f, -4.f});
    HideEveryone();
    Build();
    EXPECT_TRUE(Active(race->SceneEnterCamera));
    EXPECT_FALSE(npcs[0]->gameObject().activeSelf());
    EXPECT_FALSE(boss->gameObject().activeSelf());

    const double start = Now();
    SetStage(RaceStage::Prepare);
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_TRUE(hud->FindingTip->activeSelf());
    EXPECT_TRUE(Active(race->PrepareCamera));
    EXPECT_FALSE(Active(race->SceneEnterCamera));
    EXPECT_FLOAT_EQ(race->m_CourseLength, kFinishZ);
    EXPECT_EQ(race->AllCharacters.size(), 4u);
    int music = static_cast<int>(Plays("BGM_Game1").size() + Plays("BGM_Game2").size());
    EXPECT_EQ(music, 1);

    // At 0.5 s the first NPC, then one listener every 0.1 s: NPCs, ghost, player.
    std::vector<double> appeared(4, -1.0);
    double moving = -1.0;
    while (Now() - start < 6.0 && moving < 0.0) {
        Run(1);
        for (int i = 0; i < 3; ++i)
            if (appeared[i] < 0 && npcs[i]->gameObject().activeSelf())
                appeared[i] = Now() - start;
        if (appeared[3] < 0 && boss->gameObject().activeSelf())
            appeared[3] = Now() - start;
        if (Stage() == RaceStage::Moving)
            moving = Now() - start;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(appeared[i], 0.5 + 0.1 * i, 2 * kFrame) << i;
    // 0.5 + 0.1 x (3 + 2) + 1.0 + 3.0
    EXPECT_NEAR(moving, 5.0, 2 * kFrame);
    EXPECT_NEAR(LastPlay("CountDown", start) - start, 2.0, 2 * kFrame);
    EXPECT_TRUE(Active(race->PlayCamera));
    EXPECT_FALSE(Active(race->PrepareCamera));
    EXPECT_FALSE(hud->FindingTip->activeSelf());
    EXPECT_TRUE(hud->GameSlider->gameObject().activeSelf());
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_EQ(race->PlayCamera->follow(), &player->transform());
    EXPECT_EQ(race->PlayCamera->lookAt(), &player->transform());
}

TEST_F(GameModeRaceTest, TheFirstThreeRacesUseTheEasyObstaclesAndLaterOnesTheHardSet) {
    HideEveryone();
    Build();
    struct Case {
        int racesBefore;
        bool hard;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{7, true}}) {
        PlayerPrefs::SetInt("RaceGameTime", c.racesBefore);
        SetStage(RaceStage::Prepare);
        EXPECT_EQ(race->HardObs->activeSelf(), c.hard) << c.racesBefore;
        EXPECT_EQ(race->EasyObs->activeSelf(), !c.hard) << c.racesBefore;
        RunUntilStage(RaceStage::Moving);
        SetStage(RaceStage::Settlement);  // a lost race counts as well
        EXPECT_EQ(GameSave::GetRaceGameTime(), c.racesBefore + 1);
        Run(1);
    }
}

TEST_F(GameModeRaceTest, TheGhostLooksAfterTenSecondsOfMovingAndThenEveryThirteen) {
    HideEveryone();
    Build();
    StartRace();

    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        const double moving = Now();
        const double wait = look == 0 ? 10.0 : 13.0;
        EXPECT_NEAR(RunUntilStage(RaceStage::Find), wait, 2 * kFrame);
        // The warning is a 3-2-1 from 4 s before the look, its alarm 1 s before it.
        EXPECT_NEAR(LastPlay("CountDown", moving) - moving, wait - 4.0, 2 * kFrame);
        EXPECT_NEAR(LastPlay("警报", moving) - moving, wait - 1.0, 2 * kFrame);
        EXPECT_FLOAT_EQ(race->m_LookTimer, GameModeRace::kTimerAfterLook);

        // Nobody in sight: the look animation ends the look, the race runs on; the time of
        // the look does not count toward the next one.
        const double look_start = Now();
        EXPECT_GT(RunUntilStage(RaceStage::Moving, 10.0), 1.0);
        EXPECT_EQ(Stage(), RaceStage::Moving);
        EXPECT_FALSE(cone->IsShow);
        EXPECT_GT(Now() - look_start, RaceBoss::kConeOpenSeconds);
    }
    EXPECT_EQ(gm->RaceGrabTime, 0);
}

TEST_F(GameModeRaceTest, InTheFirstRaceTheGhostWaitsForTheTutorialTip) {
    PlayerPrefs::SetInt("RaceGuide", 0);
    RaceNpc& npc = Npc("Npc", {4.f, 0.f, -4.f});
    SetNpcTarget(npc, {4.f, 0.f, 60.f});
    HideEveryone();
    GameObject& zone = Obj("GuideZone", course);
    zone.transform().SetPosition({0.f, 1.f, 3.f});
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    zone.GetComponent<BoxCollider>()->SetSize({20.f, 2.f, 1.f});
    zone.AddComponent<RaceGuideTrigger>().RaceGame = *race;
    Build();
    StartRace();

    RunSeconds(15.0);  // the NPC runs through the zone: nothing happens
    EXPECT_EQ(Stage(), RaceStage::Moving);
    EXPECT_FALSE(hud->TipPanel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(race->m_LookTimer, 0.f);

    Hold({0.f, 100.f});  // the player runs forward into the zone
    for (int i = 0; i < 120 && !hud->TipPanel->gameObject().activeSelf(); ++i)
        Run(1);
    ASSERT_TRUE(hud->TipPanel->gameObject().activeSelf());
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_FALSE(npc.m_Agent->enabled());
    EXPECT_FALSE(player->m_Agent->enabled());

    RunSeconds(10.0);  // the tip waits for its tap
    EXPECT_EQ(Stage(), RaceStage::Moving);
    const double closed = Now();
    const float npcAtTap = npc.transform().position().z;
    hud->TipPanel->onClick().Invoke();
    EXPECT_FALSE(hud->TipPanel->gameObject().activeSelf());
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_TRUE(npc.m_Agent->enabled());
    EXPECT_TRUE(GameSave::IsRaceGuideDone());
    // The warning starts at once and the look follows 4 s after the tap.
    EXPECT_NEAR(RunUntilStage(RaceStage::Find), 4.0, 2 * kFrame);
    EXPECT_NEAR(LastPlay("CountDown", closed) - closed, kFrame, kFrame);
    // The NPC ran on toward its finish meanwhile (3 units a second for 4 s).
    EXPECT_GT(npc.transform().position().z, npcAtTap + 8.f);

    // Once done, the zone is ignored.
    RunUntilStage(RaceStage::Moving);
    race->OnEnterGuideTrigger(player->gameObject());
    EXPECT_FALSE(hud->TipPanel->gameObject().activeSelf());
}

// The course unloaded under an open tip: the tap closes the tip and finds no race to go on
// with.
TEST_F(GameModeRaceTest, ATipTappedAfterTheCourseIsGoneOnlyClosesTheTip) {
    PlayerPrefs::SetInt("RaceGuide", 0);
    HideEveryone();
    Build();
    StartRace();
    race->OnEnterGuideTrigger(player->gameObject());
    ASSERT_TRUE(hud->TipPanel->gameObject().activeSelf());
    scene->Destroy(*course);
    Run(1);

    hud->TipPanel->onClick().Invoke();
    EXPECT_FALSE(hud->TipPanel->gameObject().activeSelf());
    EXPECT_FALSE(GameSave::IsRaceGuideDone());
}

TEST_F(GameModeRaceTest, TheStickSteersRelativeToTheCameraAndAtRestStopsThePlayer) {
    HideEveryone();
    Build();
    StartRace();
    Hold({0.f, 100.f});  // up on screen: along the camera's view, flattened
    RunSeconds(1.0);
    glm::vec3 p = player->transform().position();
    EXPECT_GT(p.z, 2.f);
    EXPECT_NEAR(p.x, 0.f, 0.05f);
    EXPECT_TRUE(player->m_Animator->GetBool("IsMoving"));
    Release();
    Run(2);
    EXPECT_FALSE(player->m_Agent->enabled());
    EXPECT_FALSE(player->m_Animator->GetBool("IsMoving"));

    // The camera turned to look along +x: up on the stick now runs along +x.
    Camera::main()->transform().SetEulerAngles({35.f, 90.f, 0.f});
    glm::vec3 before = player->transform().position();
    Hold({0.f, 100.f});
    RunSeconds(1.0);
    glm::vec3 moved = player->transform().position() - before;
    EXPECT_GT(moved.x, 2.f);
    EXPECT_NEAR(moved.z, 0.f, 0.1f);

    // A deflection too small to count stops the player in the same step.
    Input::InjectPointerMove(0, glm::vec2(540.f, 960.f) + glm::vec2(0.f, 0.05f));
    Run(2);
    EXPECT_FALSE(player->m_Agent->enabled());
}

TEST_F(GameModeRaceTest, WithoutAMainCameraTheStickSteersInWorldAxes) {
    HideEveryone();
    Build();
    StartRace();
    Camera::main()->gameObject().SetActive(false);
    ASSERT_EQ(Camera::main(), nullptr);
    Hold({0.f, 100.f});  // up on the stick: toward +z
    RunSeconds(1.0);
    glm::vec3 p = player->transform().position();
    EXPECT_GT(p.z, 2.f);
    EXPECT_NEAR(p.x, 0.f, 0.05f);
    EXPECT_TRUE(player->m_Agent->enabled());
}

TEST_F(GameModeRaceTest, ReachingTheFinishWinsAndParksEveryone) {
    player->TargetTrans->SetPosition({0.f, 0.f, 12.f});
    RaceNpc& npc = Npc("Npc", {4.f, 0.f, -4.f});
    SetNpcTarget(npc, {4.f, 0.f, 30.f});
    HideEveryone();
    Build();
    StartRace();
    Hold({0.f, 100.f});
    RunUntilStage(RaceStage::Settlement, 8.0);
    ASSERT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_TRUE(gm->IsWin());
    EXPECT_EQ(settlement->shown, std::vector<std::string>{"win 0"});
    EXPECT_EQ(GameSave::GetRaceGameTime(), 1);
    EXPECT_GE(hud->GameSlider->value(), 1.f - 1e-4f);
    Run(1);
    EXPECT_FALSE(hud->gameObject().activeSelf());
    // Everyone parked at the start, inactive, standing.
    EXPECT_FALSE(npc.gameObject().activeSelf());
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_NEAR(glm::distance(npc.transform().position(), glm::vec3(4.f, 0.f, -4.f)), 0.f, 0.2f);
    EXPECT_NEAR(glm::distance(player->transform().position(), glm::vec3(0.f)), 0.f, 0.2f);
    EXPECT_FALSE(player->m_Animator->GetBool("IsMoving"));
    EXPECT_FALSE(npc.m_Animator->GetBool("IsMoving"));
    EXPECT_TRUE(Active(race->SceneEnterCamera));
    EXPECT_FALSE(Active(race->PlayCamera));
}

}  // namespace
}  // namespace hh::test
