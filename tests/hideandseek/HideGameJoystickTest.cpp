// The game's hooks on the stick: a touch closes the tutorial prompt on screen, touches and
// releases reach GameManager (only the hunter's Seek stage acts on them), and hiding the stick
// while a finger holds it lets go at once.
#include "RoundFixture.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

using HideGameJoystickTest = RoundFixture;

TEST_F(HideGameJoystickTest, ATouchClosesWhicheverTutorialPromptIsOnScreen) {
    Build({.tutorialDone = false});
    RunToRoleChosen(*characters[1]);
    RunSeconds(1.1);
    ASSERT_TRUE(guideStartPanel->activeSelf());
    HoldStick({0.f, 1.f}, 30);  // the first touch ends the drag stage; then a walk and a stop
    EXPECT_NE(guide->m_DoneStages & static_cast<int>(GuideStage::StartDrag), 0);
    ASSERT_TRUE(RunUntil([&] { return guide->m_GuidePanel->activeSelf(); }, 3.0));
    EXPECT_EQ(guide->m_TipLab->text(), GuideManager::TipText(GuideStage::StopChange));

    TouchDown();
    EXPECT_FALSE(guide->m_GuidePanel->activeSelf());
    TouchUp();
}

TEST_F(HideGameJoystickTest, ALetGoDuringTheHidePhaseStartsNoGuess) {
    Build();
    RunToRoleChosen(*characters[1]);
    RunSeconds(1.1);
    HoldStick({1.f, 0.f}, 5);
    EXPECT_FALSE(gm->SeekTarget.IsSet());
    EXPECT_FALSE(seekPanel->m_IsSliding);
    EXPECT_EQ(Stage(), HideStage::Hide);
}

TEST_F(HideGameJoystickTest, HidingTheStickWhileHeldLetsGoAndTheHunterAimCounts) {
    Build();
    RunToRoleChosen(Player());
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::Seek; }, 4.0));
    HideObject& prop = *Npcs().front()->m_HideObj;
    ASSERT_TRUE(TurnToward(prop));  // the finger is still down
    ASSERT_NE(joystick->Horizontal(), 0.f);
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(joystick->Horizontal(), 0.f);
    EXPECT_EQ(joystick->Vertical(), 0.f);
    EXPECT_TRUE(seekPanel->m_IsSliding);  // the release went through GameManager's aim
    EXPECT_EQ(gm->SeekTarget.TryGet(), &prop.gameObject());
    TouchUp();
}

TEST_F(HideGameJoystickTest, AStickHeldWhileTheGameIsTornDownLetsGoWithoutAnError) {
    Build();
    RunToRoleChosen(*characters[1]);
    RunSeconds(1.1);
    TouchDown();
    // A window closed mid-drag: the flow controller goes first, then the stick is disabled.
    scene->Destroy(gm->gameObject());
    Run(1);
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(joystick->Horizontal(), 0.f);
}

TEST_F(HideGameJoystickTest, AWalkingPlayerReachesItsLastStepWhenTheStickHides) {
    Build();
    RunToRoleChosen(*characters[1]);
    RunSeconds(1.1);
    TouchDown();
    DragTo(kStickTouch + glm::vec2(0.f, 50.f));
    Run(20);
    NavMeshAgent& agent = *Player().m_Agent;
    glm::vec3 last = agent.destination();
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(joystick->Vertical(), 0.f);
    ASSERT_TRUE(RunUntil([&] { return !agent.hasPath(); }, 3.0));
    glm::vec3 at = Player().transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(last.x, last.z)), 0.2f);
    TouchUp();
}

}  // namespace
}  // namespace hh::test
