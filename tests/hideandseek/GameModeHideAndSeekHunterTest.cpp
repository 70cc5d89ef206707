// The hunter role: entering it, aiming with the stick, three guesses with their outlines and
// markers, the lunge, and the settlement after the third guess.
#include <algorithm>
#include <cmath>

#include "RoundFixture.h"
#include "core/HeadPanel.h"
#include "core/TransitionPanel.h"
#include "hideandseek/SeekLeftItem.h"
#include "hideandseek/VectorUtil.h"
#include "platform/animation/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

// Plays rounds in which the arrow picks the player, who then guesses where the NPCs hide.
// BecomeTheHunter builds the room and runs to the role choice, and RunToSeek waits out the
// countdown. The helpers that list props belong after the choice, because that is when the
// characters get theirs. In Seek a test turns the view onto a prop and lets go, which starts the
// MoveToSeek stage: the ghost lunges, the result is marked, and the round returns to Seek or,
// after the third guess, goes on to the settlement.
class HunterTest : public RoundFixture {
protected:
    // Builds the room and lets the arrow choose the player.
    void BecomeTheHunter(RoomOptions room = {}) {
        Build(room);
        RunToRoleChosen(Player());
    }
    void RunToSeek() {
        // The ASSERT returns from this helper alone, so after a timeout the test body still runs
        // on, in whatever stage the round has reached.
        ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::Seek; }, 4.0));
    }
    std::vector<HideObject*> Occupied() const {
        std::vector<HideObject*> out;
        for (GameCharacter* c : Npcs())
            out.push_back(c->m_HideObj.TryGet());
        return out;
    }
    std::vector<HideObject*> Empty() const {
        std::vector<HideObject*> out;
        for (HideObject* p : props) {
            if (p->GetCharacter() == nullptr)
                out.push_back(p);
        }
        return out;
    }
    // The prop nearest to the hunter among the given ones.
    HideObject* Nearest(const std::vector<HideObject*>& among) const {
        // Distances are taken from the spawn point, where the ghost stands when the hunt begins.
        // The list must not be empty, since the result of min_element is dereferenced unchecked.
        glm::vec3 at = seekSpawn->transform().position();
        return *std::min_element(among.begin(), among.end(), [&](HideObject* a, HideObject* b) {
            return glm::distance(a->transform().position(), at) <
                   glm::distance(b->transform().position(), at);
        });
    }
    static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
};

TEST_F(HunterTest, TheHidersBecomeTheirPropsAndTheHunterTakesItsPlace) {
    BecomeTheHunter();
    Run(1);
    for (GameCharacter* c : Npcs()) {
        glm::vec3 home = c->m_HideObj->GetOriginalPos();
        EXPECT_EQ(c->transform().position(), home) << c->name();
        EXPECT_FALSE(c->m_Agent->enabled()) << c->name();
        EXPECT_TRUE(ShownAsProp(*c)) << c->name();
    }
    for (HideObject* p : props)
        EXPECT_EQ(Look(*p), "Yellow_Crate") << p->name();
    EXPECT_TRUE(seekSettingObject->activeSelf());
    EXPECT_FALSE(showModels[0]->activeSelf());
    GameBoss& ghost = ActingGhost();
    EXPECT_TRUE(ghost.gameObject().activeSelf());
    EXPECT_FALSE(ghost.GetComponent<NavMeshAgent>()->enabled());
    EXPECT_EQ(ghost.transform().position(), seekSpawn->transform().position());
    EXPECT_TRUE(ghost.m_SeekCamera->activeSelf());
    Animator& animator = *ghost.GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(animator.GetLayerIndex("SeekLayer")), 1.f);
    EXPECT_EQ(mode->m_MoveToSeekTime, 0);
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    EXPECT_FALSE(gm->HeadUI->gameObject().activeSelf());
    EXPECT_TRUE(countdown->gameObject().activeSelf());

    RunToSeek();
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    EXPECT_TRUE(seekPanel->gameObject().activeSelf());
    EXPECT_FALSE(countdown->gameObject().activeSelf());
}

TEST_F(HunterTest, SafeZonesIgnoreHidersPlacedOutsideTheHidePhase) {
    // Matching zones would make a hider at its prop's own place safe and green in the hide phase,
    // so a yellow outline here shows that the stage, not the position, decides.
    BecomeTheHunter({.zones = Zones::Matching});
    RunSeconds(0.5);
    for (GameCharacter* c : Npcs()) {
        EXPECT_FALSE(c->m_HideObj->IsSafe()) << c->name();
        EXPECT_EQ(Look(*c->m_HideObj), "Yellow_Crate") << c->name();
    }
}

TEST_F(HunterTest, ThreeGuessesMarkTheirPropsAndEndInTheSettlement) {
    BecomeTheHunter();
    RunToSeek();
    // Both lists are taken before the first guess, because a right guess switches its prop off and
    // marks its hider eaten. The order found, empty, found then gives counts of 1, 1 and 2.
    std::vector<HideObject*> occupied = Occupied();
    std::vector<HideObject*> empty = Empty();
    empty.erase(std::remove(empty.begin(), empty.end(), Player().m_HideObj.TryGet()), empty.end());
    HideObject& first = *occupied[0];
    HideObject& second = *Nearest(empty);
    HideObject& third = *occupied[1];
    GameCharacter& firstHider = *first.GetCharacter();

    ASSERT_TRUE(GuessAt(first));
    EXPECT_EQ(Look(first), "Green_Crate");
    EXPECT_EQ(gm->SeekFoundCount, 1);
    EXPECT_TRUE(firstHider.m_IsEaten);
    EXPECT_FALSE(first.gameObject().activeSelf());
    SeekLeftItem& marker1 = *seekPanel->m_ItemList[0];
    // A marker shows one of two pairs: find with sure for a right guess, normal with error for a
    // wrong one. Each pair is checked along with the absence of the other.
    EXPECT_TRUE(Shown(marker1.m_FindImg) && Shown(marker1.m_SureImg));
    EXPECT_FALSE(Shown(marker1.m_NormalImg) || Shown(marker1.m_ErrorImg));
    EXPECT_TRUE(Shown(seekPanel->m_CenterImg) && Shown(seekPanel->m_TipLab));

    ASSERT_TRUE(GuessAt(second));
    EXPECT_EQ(Look(second), "Red_Crate");
    EXPECT_EQ(Look(first), "Green_Crate");  // colours stay until the reset
    EXPECT_EQ(gm->SeekFoundCount, 1);
    SeekLeftItem& marker2 = *seekPanel->m_ItemList[1];
    EXPECT_TRUE(Shown(marker2.m_NormalImg) && Shown(marker2.m_ErrorImg));
    EXPECT_FALSE(Shown(marker2.m_FindImg) || Shown(marker2.m_SureImg));
    EXPECT_EQ(Stage(), HideStage::Seek);

    // The last guess is made step by step instead of through GuessAt, so that the clock can be
    // read in the frame the stage changes.
    ASSERT_TRUE(TurnToward(third));
    TouchUp();
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::MoveToSeek; }, 1.5));
    double guessed = Now();
    ASSERT_TRUE(RunUntil([&] { return gm->SeekFoundCount == 2; }, 2.0));
    // The find counts 1.8 seconds after the guess and the settlement follows 3.0 seconds later,
    // 4.8 in all. The tolerance is one frame, because RunUntil can notice a change only at a
    // frame.
    EXPECT_NEAR(Now() - guessed, 1.8, kDt + 1e-6);
    EXPECT_FALSE(Shown(seekPanel->m_CenterImg) || Shown(seekPanel->m_TipLab));
    EXPECT_TRUE(Shown(seekPanel->m_ItemList[2]->m_FindImg));
    EXPECT_EQ(Stage(), HideStage::MoveToSeek);  // no fourth guess
    EXPECT_TRUE(gm->TransitionUI->gameObject().activeSelf());
    double finished = Now();

    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::SeekSettlement; }, 4.0));
    EXPECT_NEAR(Now() - finished, 3.0, kDt + 1e-6);
    EXPECT_EQ(mode->m_MoveToSeekTime, 3);
    EXPECT_TRUE(gm->IsWin());
    EXPECT_EQ(settlement->shown, (std::vector<std::string>{"seek win 2"}));
    EXPECT_FALSE(ActingGhost().m_SeekCamera->activeSelf());
    EXPECT_FALSE(ActingGhost().m_SeekSettlementCamera->activeSelf());
    EXPECT_FALSE(ActingGhost().GetComponent<Animator>()->GetBool("EndPose"));
    for (HideObject* p : props)
        EXPECT_EQ(Look(*p).rfind("Crate", 0), 0u) << p->name() << " after the reset";
}

TEST_F(HunterTest, TheEndPoseFacesTheGhostLikeItsHideSpawnUnderTheFade) {
    BecomeTheHunter();
    RunToSeek();
    // Starting the count at 2 makes the next guess the third without playing two lunges. The count
    // and the target are in place before the stage change, which starts the guess with no touch at
    // all.
    mode->m_MoveToSeekTime = 2;  // two guesses made
    gm->SeekTarget = props[0]->gameObject();
    gm->SetHideStage(HideStage::MoveToSeek);
    ASSERT_TRUE(
        RunUntil([&] { return ActingGhost().m_SeekSettlementCamera->activeSelf(); }, 1.8 + 2.0));
    EXPECT_TRUE(ActingGhost().GetComponent<Animator>()->GetBool("EndPose"));
    EXPECT_LT(
        MathUtil::Angle(ActingGhost().transform().forward(), bossSpawn->transform().forward()),
        0.01f);
}

TEST_F(HunterTest, ANearPropMakesTheGhostBackAwayBeforeItReturns) {
    BecomeTheHunter();
    RunToSeek();
    HideObject& near = *Nearest(Empty());
    glm::vec3 begin = ActingGhost().transform().position();
    glm::vec3 target = near.transform().position();
    // The target is brought to the ghost's height so that the distances and the direction of the
    // lunge are horizontal.
    target.y = begin.y;
    ASSERT_LT(glm::distance(begin, target), 7.f);
    ASSERT_TRUE(TurnToward(near));
    TouchUp();
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::MoveToSeek; }, 1.5));
    begin = ActingGhost().transform().position();

    RunSeconds(0.5);
    glm::vec3 lunge = ActingGhost().transform().position();
    // The lunge aims at the point 7 units before the target. For a prop 4 units away that point
    // lies 3 units behind the start, hence the assertion above that the prop is nearer than 7.
    // Half a second takes the ghost there and another half brings it back.
    glm::vec3 expected = VectorUtil::PointBefore(begin, target, 7.f);
    EXPECT_LT(glm::distance(lunge, expected), 1e-3f);
    EXPECT_LT(glm::dot(lunge - begin, target - begin), 0.f);  // behind the start
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(ActingGhost().transform().position(), begin), 1e-3f);
}

TEST_F(HunterTest, ThePitchStaysBetweenTwentyUpAndFortyDownAndTheTurnIsFree) {
    BecomeTheHunter();
    RunToSeek();
    float lowest = 0.f;
    float highest = 0.f;
    TouchDown();
    DragTo(kStickTouch + glm::vec2(0.f, 50.f));  // up: the view tilts up
    for (int i = 0; i < 90; ++i) {
        Run(1);
        lowest = std::min(lowest, GhostPitch());
    }
    EXPECT_NEAR(GhostPitch(), -20.f, 1e-3);
    DragTo(kStickTouch + glm::vec2(0.f, -50.f));
    // From -20 to 40 is 60 degrees of travel against 20 for the first drag, so this loop gets more
    // frames. The extremes are recorded in each frame to catch an overshoot that is corrected
    // later.
    for (int i = 0; i < 180; ++i) {
        Run(1);
        highest = std::max(highest, GhostPitch());
    }
    EXPECT_NEAR(GhostPitch(), 40.f, 1e-3);
    EXPECT_GE(lowest, -20.f - 1e-3);
    EXPECT_LE(highest, 40.f + 1e-3);

    float turned = 0.f;
    float last = GhostYaw();
    DragTo(kStickTouch + glm::vec2(50.f, 0.f));
    for (int i = 0; i < 600 && turned < 400.f; ++i) {
        Run(1);
        // Wrapping the difference keeps the sum right across the seam: from 359 to 1 the raw step
        // is -358, the wrapped one 2. A total of 400 proves that the turn does not stop after a
        // full circle.
        turned += MathUtil::WrapAngle(GhostYaw() - last);
        last = GhostYaw();
    }
    EXPECT_GE(turned, 400.f);
    EXPECT_NEAR(GhostPitch(), 40.f, 1e-3);  // turning leaves the pitch alone
    TouchUp();                              // looking at the floor: no prop, no guess
    RunSeconds(1.5);
    EXPECT_EQ(Stage(), HideStage::Seek);
    EXPECT_EQ(mode->m_MoveToSeekTime, 0);
}

TEST_F(HunterTest, ALetGoOffAnyPropOrOnAHiddenOneMakesNoGuess) {
    BecomeTheHunter();
    RunToSeek();
    HoldStick({0.f, 1.f}, 60);  // looking up at nothing
    RunSeconds(1.5);
    EXPECT_EQ(Stage(), HideStage::Seek);
    EXPECT_FALSE(seekPanel->m_IsSliding);

    HoldStick({0.f, -1.f}, 20);  // level again
    HideObject& prop = *Nearest(Empty());
    ASSERT_TRUE(TurnToward(prop));
    // The prop is hidden after the view has settled on it and before the release, so the guess is
    // refused for the hidden prop and not for a missed aim.
    prop.gameObject().SetActive(false);
    TouchUp();
    RunSeconds(1.5);
    EXPECT_EQ(Stage(), HideStage::Seek);
    EXPECT_EQ(mode->m_MoveToSeekTime, 0);
}

}  // namespace
}  // namespace hh::test
