// The shipped race course and HUD, played: a player who only holds the stick forward runs
// the whole course over both jump pads and wins, also after a revive on a pad; a player who
// stands in the open at the start is seen by the ghost's first look.

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "RaceFixture.h"
#include "core/GameSave.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/data/SceneLoader.h"
#include "platform/math/Rect.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/LeadMarker.h"
#include "race/RaceFinishBurst.h"
#include "race/RaceGhostMarker.h"
#include "race/RaceGhostTurn.h"

namespace hh::test {
namespace {

class RaceCoursePlayTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        RenderResources::RegisterLoaders();
        // Placed inactive, so that nothing wakes before the scene-wide references are set.
        holder = &Obj("Holder", nullptr, false);
        LoadResult c =
            SceneLoader(*scene).LoadPrefab("prefabs/race/RaceCourse.json", &holder->transform());
        ASSERT_TRUE(c.ok) << c.error;
        LoadResult h = SceneLoader(*scene).LoadPrefab("prefabs/race/RaceHud.json");
        ASSERT_TRUE(h.ok) << h.error;
        shipped = c.roots.front()->GetComponent<GameModeRace>();
        Transform* panel = h.roots.front()->transform().Find("RaceGamePanel");
        ASSERT_NE(panel, nullptr);
        shippedHud = panel->GetComponent<RaceGamePanel>();
        marker = panel->Find("GhostMarker")->gameObject().GetComponent<RaceGhostMarker>();
        ASSERT_NE(marker, nullptr);
        // Set by the game scene, which holds the course and the HUD side by side.
        marker->m_Ghost = c.roots.front()->transform().Find("RaceGhost");
        marker->m_Race = *c.roots.front()->GetComponent<GameModeRace>();
        shipped->Joystick = *stick;
        shipped->RaceGameUI = *shippedHud;
        gm->RaceGame = *shipped;
        NavMesh::Build(*scene);
        // As in the game scene: the main camera takes the race's views.
        Camera::main()->gameObject().AddComponent<CameraBrain>();
        stick->gameObject().SetActive(true);
        holder->SetActive(true);
        Run(1);
        SetStage(RaceStage::Prepare);
        ASSERT_NEAR(RunUntilStage(RaceStage::Moving, 10.0), 0.5 + 0.1 * 6 + 1.0 + 3.0, 0.05);
    }

    GameObject* holder = nullptr;
    GameModeRace* shipped = nullptr;
    RaceGamePanel* shippedHud = nullptr;
    RaceGhostMarker* marker = nullptr;
};

TEST_F(RaceCoursePlayTest, HoldingTheStickForwardRunsOverBothPadsToTheFinish) {
    shipped->m_LookInterval = 1e6f;  // the ghost never looks: only the course is tested
    // After "GO!" the HUD says what to do until the player is on the way.
    GameObject& hint = shippedHud->transform().Find("GameSlider/RunHint")->gameObject();
    Run(1);
    EXPECT_TRUE(hint.activeInHierarchy());
    RunSeconds(3.0);
    EXPECT_TRUE(hint.activeInHierarchy()) << "the player has not moved yet";
    Hold({0.f, 100.f});
    RunSeconds(3.0);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_LT(RunUntilStage(RaceStage::Settlement, 90.0), 60.0);
    ASSERT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_TRUE(gm->IsWin());
    EXPECT_GE(OneShots("使用蹦床"), 2);
    EXPECT_GE(shipped->Player->transform().position().y, -0.1f);  // parked, not in a gap
    EXPECT_EQ(GameSave::GetRaceGameTime(), 1);
    EXPECT_EQ(settlement->shown.size(), 1u);
}

TEST_F(RaceCoursePlayTest, AStillPlayerInTheOpenIsSeenAtTheFirstLook) {
    EXPECT_NEAR(RunUntilStage(RaceStage::Find, 11.0), 10.0, 2.0 / 60.0);
    // The NPCs ran ahead out of reach: the ghost, level with the player, sees it.
    EXPECT_NEAR(RunUntilStage(RaceStage::Grab, 3.0), 1.05, 0.1);
    ASSERT_EQ(Stage(), RaceStage::Grab);
    EXPECT_TRUE(shipped->Player->m_IsFound);
    EXPECT_NEAR(RunUntilStage(RaceStage::WaitReply, 5.0), 4.0, 0.1);
    EXPECT_TRUE(shippedHud->WaitReplayPanel->activeSelf());
    shipped->RaceGameHide();
    SettleAds();
    EXPECT_EQ(Stage(), RaceStage::Moving);
    EXPECT_TRUE(shipped->Player->gameObject().activeSelf());
}

TEST_F(RaceCoursePlayTest, TheGhostTurnsRoundAndWarnsBeforeItsLookAndTheViewTurnsToTheCatch) {
    using Mood = RaceGhostMarker::Mood;
    GameObject& grabCamera =
        holder->transform().Find("RaceCourse/Cameras/GrabCamera")->gameObject();
    auto& turn = *holder->transform()
                      .Find("RaceCourse/RaceGhost")
                      ->gameObject()
                      .GetComponent<RaceGhostTurn>();
    RectTransform& shown = *marker->m_Marker;
    const Text& words = *marker->m_Label;

    RunSeconds(1.0);
    EXPECT_EQ(marker->CurrentMood(), Mood::Calm);
    ASSERT_TRUE(shown.gameObject().activeInHierarchy());
    // The ghost floats ahead, in the running view: only its words show, not the edge icon.
    EXPECT_FALSE(marker->m_Icon->gameObject().activeSelf());
    EXPECT_GT(shown.ScreenPivot().x, 0.25f * 1080.f);
    EXPECT_LT(shown.ScreenPivot().x, 0.75f * 1080.f);
    EXPECT_GT(shown.ScreenPivot().y, 0.5f * 1920.f);
    EXPECT_EQ(words.text(), marker->m_CalmText);
    EXPECT_NEAR(turn.yaw(), turn.m_AwayYaw, 0.5f);  // its back to the racers
    EXPECT_FALSE(turn.m_EyesLit->activeSelf());

    RunSeconds(5.5);  // 6.5 s of running: the warning's 4 s before the look at 10 s
    EXPECT_EQ(marker->CurrentMood(), Mood::Warning);
    EXPECT_EQ(words.text(), marker->m_WarnText);
    EXPECT_LT(turn.yaw(), turn.m_AwayYaw - 30.f) << "turning round";
    EXPECT_GT(turn.yaw(), 30.f);
    EXPECT_FALSE(turn.m_EyesLit->activeSelf());
    RunSeconds(1.0);
    EXPECT_NEAR(turn.yaw(), 0.f, 0.5f);  // facing the racers, eyes lit, 2.5 s before the look
    EXPECT_TRUE(turn.m_EyesLit->activeSelf());
    EXPECT_FALSE(grabCamera.activeSelf());

    RunUntilStage(RaceStage::Find, 5.0);
    Run(1);
    EXPECT_EQ(words.text(), marker->m_LookText);
    RunUntilStage(RaceStage::Grab, 3.0);
    Run(1);
    EXPECT_EQ(words.text(), marker->m_EatText);
    EXPECT_TRUE(grabCamera.activeSelf());  // the player is caught: the view turns to the hand
    RunUntilStage(RaceStage::WaitReply, 5.0);
    Run(1);
    EXPECT_FALSE(grabCamera.activeSelf());
    EXPECT_FALSE(shown.gameObject().activeSelf());  // the revive offer has the screen
}

// The ghost may catch the player while it waits on a pad's link start; the revive puts it
// back on that very spot, from where holding the stick forward still jumps and wins.
TEST_F(RaceCoursePlayTest, APlayerRevivedOnAPadJumpsOnAndWins) {
    shipped->m_LookInterval = 1e6f;  // the catch below is the only one
    RacePlayer& racer = *shipped->Player;
    auto& agent = *racer.GetComponent<NavMeshAgent>();
    Hold({0.f, 100.f});
    for (int i = 0; i < 60 * 60 && !agent.isOnOffMeshLink(); ++i)
        Run(1);
    ASSERT_TRUE(agent.isOnOffMeshLink());
    const glm::vec3 linkStart = agent.currentOffMeshLinkData().startPos;
    // What the ghost does to the racer it caught.
    ASSERT_EQ(shipped->GrabCharacter(racer), &racer);
    racer.OnFind();
    Run(1);
    racer.OnGrabFinish();
    racer.OnEatFinish();
    Run(1);
    ASSERT_EQ(Stage(), RaceStage::WaitReply);
    Release();
    shipped->RaceGameHide();
    SettleAds();
    ASSERT_EQ(Stage(), RaceStage::Moving);
    const glm::vec3 back = racer.transform().position();
    ASSERT_LT(std::hypot(back.x - linkStart.x, back.z - linkStart.z), 0.01f);

    Hold({0.f, 100.f});
    RunSeconds(3.0);
    EXPECT_GT(racer.transform().position().z - back.z, 2.f) << "over the gap";
    EXPECT_LT(RunUntilStage(RaceStage::Settlement, 90.0), 60.0);
    ASSERT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_TRUE(gm->IsWin());
}

// Wherever across the course the player runs, the running view keeps the whole ghost.
TEST_F(RaceCoursePlayTest, TheGhostIsOnScreenWhereverThePlayerRuns) {
    shipped->m_LookInterval = 1e6f;
    Transform& ghost = *holder->transform().Find("RaceCourse/RaceGhost");
    for (float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        Hold({side * 100.f, 40.f});
        for (int i = 0; i < 8 * 60 && std::abs(shipped->Player->transform().position().x) < 9.f;
             ++i)
            Run(1);
        Release();
        Run(30);
        ASSERT_GT(std::abs(shipped->Player->transform().position().x), 8.5f);
        for (float height : {0.f, 2.5f, 5.f}) {  // its hem to its head
            glm::vec3 p =
                Camera::main()->WorldToScreenPoint(ghost.position() + glm::vec3(0.f, height, 0.f));
            EXPECT_GT(p.z, 0.f);
            EXPECT_GT(p.x, 0.f) << height;
            EXPECT_LT(p.x, 1080.f) << height;
            EXPECT_GT(p.y, 0.f) << height;
            EXPECT_LT(p.y, 1920.f) << height;
        }
    }
}

// The screens the game is played on: the desktop window, phones of 20:9 at two sizes, a 3:4
// tablet.
constexpr std::pair<int, int> kScreenShapes[] = {
    {540, 960}, {720, 1600}, {1080, 2400}, {1536, 2048}};

// Corners of a world box on screen: the pixel box around them, and whether every corner lies
// in front of the camera.
struct ScreenBox {
    Rect box;
    bool inFront = true;
};

ScreenBox OnScreen(const Bounds& world) {
    ScreenBox out;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p =
            world.center + world.extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                     corner & 4 ? 1 : -1);
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(p);
        out.inFront = out.inFront && s.z > 0.f;
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    out.box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return out;
}

// The world box around everything drawn under an object.
Bounds DrawnBox(const GameObject& root) {
    std::optional<Bounds> all;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>()) {
        const Bounds b = r->bounds();
        if (!all)
            all = b;
        all->Encapsulate(b.min());
        all->Encapsulate(b.max());
    }
    return all.value_or(Bounds(root.transform().position(), glm::vec3(0.f)));
}

bool InsideScreen(const Rect& r) {
    return r.x >= 0.f && r.y >= 0.f && r.xMax() <= float(Screen::width()) &&
           r.yMax() <= float(Screen::height());
}

// On every screen shape, wherever across the course the player stands, and also when it has
// run up toward the ghost while the ghost held still to look, the running view keeps the whole
// ghost (clear of the progress bar), the start of its vision cone and the player's racer.
TEST_F(RaceCoursePlayTest, TheWholeGhostAndItsConeStartAreInViewOnEveryScreenShape) {
    shipped->m_LookInterval = 1e6f;
    GameObject& ghostFigure = holder->transform().Find("RaceCourse/RaceGhost/Turn")->gameObject();
    Transform& coneStart = *holder->transform().Find("RaceCourse/RaceGhost/VisionCone");
    auto& lead =
        *holder->transform().Find("RaceCourse/GhostLead")->gameObject().GetComponent<LeadMarker>();
    const float runningLead = lead.m_Lead;
    RectTransform& bar = shippedHud->GameSlider->gameObject().RequireComponent<RectTransform>();
    for (auto [width, height] : kScreenShapes) {
        Screen::SetSize(width, height);
        for (float ahead : {runningLead, 0.5f * runningLead, 0.25f * runningLead}) {
            lead.m_Lead = ahead;
            for (float x : {-9.f, -6.f, -3.f, 0.f, 3.f, 6.f, 9.f}) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << ", the ghost " << ahead
                                                << " ahead, the player at x " << x);
                shipped->Player->transform().SetPosition({x, 0.f, 2.f});
                Run(3);
                const ScreenBox ghost = OnScreen(DrawnBox(ghostFigure));
                EXPECT_TRUE(ghost.inFront && InsideScreen(ghost.box))
                    << "ghost " << ghost.box.x << ".." << ghost.box.xMax() << " x " << ghost.box.y
                    << ".." << ghost.box.yMax();
                // Clear below the progress bar across the top of the screen, too.
                EXPECT_LT(ghost.box.yMax(), bar.ScreenRect().y);
                const glm::vec3 cone = Camera::main()->WorldToScreenPoint(coneStart.position());
                EXPECT_TRUE(cone.z > 0.f && InsideScreen({cone.x, cone.y, 0.f, 0.f}));
                const ScreenBox racer = OnScreen(DrawnBox(shipped->Player->gameObject()));
                EXPECT_TRUE(racer.inFront && InsideScreen(racer.box))
                    << "racer " << racer.box.x << ".." << racer.box.xMax();
            }
        }
    }
}

bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

// The big words of the start ("3", "2", "1", "GO!") and of the warning ("3", "2", "1", "HIDE!")
// grow to half as large again as they count; on every screen shape, wherever across the course
// the player stands, at their largest they lie over neither the player's racer nor the ghost.
// (Their rectangles hold their letters: the screen layout test checks that.)
TEST_F(RaceCoursePlayTest, TheStartAndWarningWordsHideNeitherTheRacerNorTheGhost) {
    shipped->m_LookInterval = 1e6f;
    GameObject& ghostFigure = holder->transform().Find("RaceCourse/RaceGhost/Turn")->gameObject();
    for (auto [width, height] : kScreenShapes) {
        Screen::SetSize(width, height);
        for (float x : {-9.f, 0.f, 9.f}) {
            shipped->Player->transform().SetPosition({x, 0.f, 2.f});
            Run(3);
            const Rect racer = OnScreen(DrawnBox(shipped->Player->gameObject())).box;
            const Rect ghost = OnScreen(DrawnBox(ghostFigure)).box;
            for (const char* name : {"CountDownText", "GoTip", "HideTip"}) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << ", the player at x "
                                                << x << ", " << name);
                GameObject& words = shippedHud->transform().Find(name)->gameObject();
                words.SetActive(true);
                words.transform().SetLocalScale(glm::vec3(1.5f));
                for (Canvas* canvas : scene->FindObjectsOfType<Canvas>())
                    canvas->Layout();
                const Rect box = words.RequireComponent<RectTransform>().ScreenRect();
                EXPECT_TRUE(Apart(box, racer)) << box.y << ".." << box.yMax() << ", the racer "
                                               << racer.y << ".." << racer.yMax();
                EXPECT_TRUE(Apart(box, ghost)) << box.y << ".." << box.yMax() << ", the ghost "
                                               << ghost.y << ".." << ghost.yMax();
                words.transform().SetLocalScale(glm::vec3(1.f));
                words.SetActive(false);
            }
        }
    }
}

// The start's count as it plays, frame by frame, on every screen shape: while the view swings
// from the gathering to the running view, too, "3", "2", "1" and "GO!" lie over neither the
// player's racer nor the ghost.
TEST_F(RaceCoursePlayTest, TheStartsCountHidesNeitherTheRacerNorTheGhostAsTheViewSwings) {
    GameObject& ghostFigure = holder->transform().Find("RaceCourse/RaceGhost/Turn")->gameObject();
    std::vector<GameObject*> words;
    for (const char* name : {"CountDownText", "GoTip"})
        words.push_back(&shippedHud->transform().Find(name)->gameObject());
    for (auto [width, height] : kScreenShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        RunSeconds(1.5);  // the last start's "GO!" is gone
        // The next race, as entering its level starts it (the player shown again).
        SetStage(RaceStage::Settlement);
        shipped->Player->gameObject().SetActive(true);
        SetStage(RaceStage::Prepare);
        int shown = 0;
        for (int frame = 0; frame < 6 * 60; ++frame) {  // the gathering and "GO!"
            Run(1);
            const Rect racer = OnScreen(DrawnBox(shipped->Player->gameObject())).box;
            const Rect ghost = OnScreen(DrawnBox(ghostFigure)).box;
            for (GameObject* w : words) {
                if (!w->activeInHierarchy() || racer.width <= 0.f)
                    continue;  // not counting yet, or the racer not shown yet
                ++shown;
                const Rect box = w->RequireComponent<RectTransform>().ScreenRect();
                ASSERT_TRUE(Apart(box, racer) && Apart(box, ghost))
                    << w->name() << " at " << box.y << ".." << box.yMax() << ", frame " << frame
                    << ", the racer at " << racer.y << ".." << racer.yMax() << ", the ghost at "
                    << ghost.y << ".." << ghost.yMax();
            }
        }
        EXPECT_GT(shown, 3 * 60) << "the count was not on screen";
        ASSERT_EQ(Stage(), RaceStage::Moving);
    }
}

// The ghost's words give way to the HUD's big words only while those are shown.
TEST_F(RaceCoursePlayTest, TheGhostsWordsRiseClearOfShownWordsOnly) {
    RectTransform& words = marker->m_Label->gameObject().RequireComponent<RectTransform>();
    GameObject& countDown = shippedHud->CountDownText->gameObject();
    RunSeconds(1.5);  // "GO!", which stands where the countdown does, has gone
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "the countdown shown" : "the countdown hidden");
        countDown.SetActive(shown);
        const Rect big = countDown.RequireComponent<RectTransform>().ScreenRect();
        const glm::vec2 at(big.x + 0.5f * big.width, big.y + 0.5f * big.height);
        marker->Place(at);
        const Rect own = words.ScreenRect();
        if (shown)
            EXPECT_GE(own.y, big.yMax() - 0.5f) << "over the countdown";
        else
            EXPECT_NEAR(marker->m_Marker->ScreenPivot().y, at.y, 0.5f) << "moved for nothing";
    }
}

// The moment the player wins, confetti bursts from the finish arch as one small mesh, and the
// view holds on the arch while it flies; a lost race, and a race that had ended before the
// course was shown, burst nothing.
TEST_F(RaceCoursePlayTest, AWonRaceBurstsConfettiAtTheArchWhileTheViewHoldsOnIt) {
    shipped->m_LookInterval = 1e6f;
    auto& burst = *holder->transform()
                       .Find("RaceCourse/FinishBurst")
                       ->gameObject()
                       .GetComponent<RaceFinishBurst>();
    GameObject& view = holder->transform().Find("RaceCourse/Cameras/FinishCamera")->gameObject();
    struct Case {
        const char* name;
        bool win;
        bool shownAfter;  // the course is shown only after the race ended
        bool bursts;
    };
    for (const Case c : {Case{"won", true, false, true}, Case{"lost", false, false, false},
                         Case{"ended before it was shown", true, true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.shownAfter)
            holder->SetActive(false);
        gm->SetIsWin(c.win);
        const glm::vec3 crossedAt = Camera::main()->transform().position();
        SetStage(RaceStage::Settlement);
        holder->SetActive(true);
        Run(1);
        ASSERT_EQ(burst.Bursting(), c.bursts);
        EXPECT_EQ(view.activeSelf(), c.bursts);
        const Mesh* pieces = burst.m_Filter->sharedMesh().get();
        EXPECT_EQ(burst.GetComponent<Renderer>()->enabled(), c.bursts);
        if (c.bursts) {
            EXPECT_EQ(pieces->vertexCount(), 4 * burst.m_Pieces);  // one quad a piece
            // The view stays where it was as the race ended, over the arch.
            EXPECT_LT(glm::distance(Camera::main()->transform().position(), crossedAt), 0.01f);
            RunSeconds(burst.m_Seconds);
        }
        EXPECT_FALSE(burst.Bursting());
        EXPECT_FALSE(view.activeSelf()) << "the overview has the screen again";
        EXPECT_FALSE(burst.GetComponent<Renderer>()->enabled()) << "still drawn";
        // Back to a race for the next case.
        gm->SetIsWin(true);
        SetStage(RaceStage::Prepare);
        ASSERT_LT(RunUntilStage(RaceStage::Moving, 10.0), 10.0);
    }
}

// Race after race on one course: every racer launches from both pads in every race, so
// each landing spot moves dozens of times. Every race can still be run to the finish
// over both pads, on the easy and then the hard obstacles.
TEST_F(RaceCoursePlayTest, TenRacesInARowCanEachBeFinishedOverBothPads) {
    shipped->m_LookInterval = 1e6f;  // the ghost never looks: only the course is tested
    constexpr int kRaces = 10;
    for (int raceIndex = 0; raceIndex < kRaces; ++raceIndex) {
        SCOPED_TRACE(raceIndex);
        if (raceIndex > 0) {
            // As entering the next race level does: the player is shown again, then Prepare.
            Release();
            shipped->Player->gameObject().SetActive(true);
            gm->SetIsWin(true);
            SetStage(RaceStage::Prepare);
            ASSERT_LT(RunUntilStage(RaceStage::Moving, 10.0), 10.0);
        }
        const int launches = OneShots("使用蹦床");
        Hold({0.f, 100.f});
        EXPECT_LT(RunUntilStage(RaceStage::Settlement, 120.0), 90.0);
        ASSERT_EQ(Stage(), RaceStage::Settlement);
        EXPECT_TRUE(gm->IsWin());
        EXPECT_GE(OneShots("使用蹦床") - launches, 2);  // the player over both pads at least
    }
    EXPECT_EQ(GameSave::GetRaceGameTime(), kRaces);
    EXPECT_EQ(settlement->shown.size(), static_cast<size_t>(kRaces));
    EXPECT_GE(OneShots("使用蹦床"), 5 * kRaces);  // NPCs launched too
    EXPECT_FALSE(log.Contains("floor of its start"));
}

}  // namespace
}  // namespace hh::test
