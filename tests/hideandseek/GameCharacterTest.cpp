/*
 * Follows a GameCharacter through taking a prop, walking, being eaten and resuming, on a floor its
 * agent can walk. SetHideObj hands over the prop and enables the agent; from then on the frame
 * update compares moving with standing and switches between the body's renderer and the prop's
 * object. Tests therefore run frames after a change before reading the display. Turning back also
 * leaves a short-lived copy of the change effect in the scene, and stopping after a walk can open
 * the tutorial prompt.
 */
#include <gtest/gtest.h>

#include <string>

#include "HideAndSeekFixture.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hh::test {
namespace {

// Has the parameter and the state that the animator test uses, and no transitions, so Dance stays
// current once played.
const char* kWalker = R"({
  "parameters": [ {"name": "IsMoving", "type": "bool"} ],
  "layers": [ { "name": "Base", "states": [ {"name": "Idle"}, {"name": "Dance"} ] } ] })";

class GameCharacterTest : public HideAndSeekFixture {
protected:
    void SetUp() override {
        HideAndSeekFixture::SetUp();
        WriteMaterial("Bed");
        WriteMaterial("Yellow_Bed");
        BuildFloor();
        effect = &Obj("ChangeFx", nullptr, false);
        effect->transform().SetEulerAngles({0, 90, 0});  // the copy stands unrotated
        player = &Character("Player", {0, 0, 0});
        player->m_IsPlayer = true;
        player->m_ChangeEffect = *effect;
        bed = &Prop("Bed", "Bed", {4, 0, 4});
        // The first frame starts the character, which finds its body and agent and disables the
        // agent.
        Run(1);
    }

    bool BodyShown() const { return player->m_BodyRenderer->enabled(); }
    bool PropShown() const { return bed->gameObject().activeSelf(); }
    int Effects() const {
        int n = 0;
        // Looks through root objects, so a copy counts when it stands free in the scene and not
        // under a character. Copies already marked destroyed are left out even if still listed.
        for (GameObject* o : scene->RootObjects())
            n += o->name() == "ChangeFx(Clone)" && !o->isDestroyed();
        return n;
    }
    // Walks the player a few units and runs until it has arrived.
    void WalkAndStop(glm::vec3 to) {
        // The agent must be enabled, so the character needs its prop first.
        player->m_Agent->SetDestination(to);
        Run(2);
        ASSERT_TRUE(player->IsMoving());
        // The limit of 600 frames, ten seconds, ends a walk that never arrives; the check below
        // then fails.
        for (int i = 0; i < 600 && player->IsMoving(); ++i)
            Run(1);
        ASSERT_FALSE(player->IsMoving());
        Run(1);  // the update that sees it standing
    }
    bool StopChangePromptShown() const {
        // Both are needed: the label may keep its text after the panel is closed.
        return guidePanel->activeSelf() && guide->m_TipLab->text() == "Stop moving to morph";
    }

    GameObject* effect = nullptr;
    GameCharacter* player = nullptr;
    HideObject* bed = nullptr;
};

TEST_F(GameCharacterTest, StartFindsBodyAndAgentAndDisablesTheAgent) {
    EXPECT_EQ(player->m_BodyRenderer.TryGet(),
              player->transform().Find("Body")->gameObject().GetComponent<SkinnedMeshRenderer>());
    ASSERT_TRUE(player->m_Agent);
    EXPECT_FALSE(player->m_Agent->enabled());
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(GameCharacterTest, SetHideObjPutsThePropOnTheCharacterAndEnablesItsAgent) {
    // Prop and character get different headings so that a kept world rotation shows: the bed must
    // still face 45 degrees, not 135, and keep its scale of 2, while its position snaps to the
    // character.
    bed->transform().SetEulerAngles({0, 45, 0});
    bed->transform().SetLocalScale({2, 2, 2});
    player->transform().SetEulerAngles({0, 90, 0});
    player->SetHideObj(bed);

    EXPECT_EQ(bed->transform().parent(), &player->transform());
    EXPECT_EQ(bed->transform().localPosition(), glm::vec3(0.f));
    EXPECT_NEAR(bed->transform().eulerAngles().y, 45.f, 1e-3f);
    EXPECT_NEAR(bed->transform().lossyScale().x, 2.f, 1e-5f);
    EXPECT_TRUE(player->m_Agent->enabled());
    EXPECT_EQ(bed->GetCharacter(), player);
    EXPECT_EQ(player->m_HideObj.TryGet(), bed);
}

TEST_F(GameCharacterTest, WithAPropItShowsAsThePropOnlyWhileStandingStill) {
    EXPECT_TRUE(BodyShown());  // no prop: itself
    player->SetHideObj(bed);
    Run(1);
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(PropShown());

    player->m_Agent->SetDestination({5, 0, 0});
    Run(2);
    ASSERT_TRUE(player->IsMoving());
    EXPECT_TRUE(BodyShown());
    EXPECT_FALSE(PropShown());

    for (int i = 0; i < 600 && player->IsMoving(); ++i)
        Run(1);
    Run(1);
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(PropShown());
    // The prop was inactive during the walk and must reappear where the character stopped, not
    // where it was left.
    EXPECT_NEAR(glm::distance(bed->transform().position(), player->transform().position()), 0.f,
                1e-4f);
}

TEST_F(GameCharacterTest, TurningBackSpawnsOneChangeEffectThatLastsOneSecond) {
    player->SetHideObj(bed);
    Run(1);
    EXPECT_EQ(Effects(), 0);  // becoming the prop shows none

    player->m_Agent->SetDestination({5, 0, 0});
    Run(1);
    // The character turns back in the second frame, at the place it had when the first one ended.
    // The effect stands there and does not walk along.
    glm::vec3 turnedAt = player->transform().position();
    Run(1);
    ASSERT_TRUE(BodyShown());
    EXPECT_EQ(Effects(), 1);
    GameObject* fx = scene->FindByPath("ChangeFx(Clone)");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(glm::distance(fx->transform().position(), turnedAt), 0.f, 1e-4f);
    EXPECT_NEAR(MathUtil::Angle(fx->transform().forward(), glm::vec3(0, 0, 1)), 0.f, 1e-3f);

    Run(10);  // walking on: no more effects
    EXPECT_EQ(Effects(), 1);
    // With the 10 frames above this makes 59 since the effect appeared, 0.98 s, so it is still
    // there. Two more make 61, 1.02 s, and it is gone.
    Run(60 - 11);
    EXPECT_EQ(Effects(), 1);
    Run(2);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(GameCharacterTest, TheStopChangeTutorialCheckRunsOncePerStopAfterWalking) {
    player->SetHideObj(bed);
    Run(1);
    EXPECT_FALSE(guidePanel->activeSelf());  // it has not walked yet

    WalkAndStop({5, 0, 0});
    EXPECT_TRUE(StopChangePromptShown());
    // Closing the panel makes a repeated check visible, as it would open the panel again.
    guidePanel->SetActive(false);  // dismissed without finishing the stage
    Run(30);
    EXPECT_FALSE(guidePanel->activeSelf());  // standing on: no new check

    // The stage was not finished, so a second walk and stop must ask once more.
    WalkAndStop({0, 0, 5});
    EXPECT_TRUE(StopChangePromptShown());
    guidePanel->SetActive(false);

    // An NPC never asks.
    GameCharacter& npc = Character("Npc", {-5, 0, -5});
    Run(1);
    npc.SetHideObj(&Prop("Chest", "Bed", {-4, 0, -4}));
    // Turns the NPC back by hand, so it goes through the same change of display as the player does
    // at a stop.
    npc.ChangeBack();
    Run(2);
    EXPECT_FALSE(guidePanel->activeSelf());
}

TEST_F(GameCharacterTest, AnEatenCharacterFreezesItsDisplay) {
    player->SetHideObj(bed);
    Run(1);
    player->OnEat();
    // The agent still walks after OnEat; a living character would turn back within two frames and
    // spawn an effect.
    player->m_Agent->SetDestination({5, 0, 0});
    Run(10);
    ASSERT_TRUE(player->IsMoving());
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(PropShown());
    EXPECT_EQ(Effects(), 0);
}

TEST_F(GameCharacterTest, ResumeResetsPlacementPropAndDisplay) {
    player->transform().SetEulerAngles({0, 30, 0});
    GameCharacter& npc = Character("Npc", {-3, 0, 2});
    // The fixture gives the effect to the player alone, and the count below needs the NPC to have
    // it.
    npc.m_ChangeEffect = *effect;
    // Lets the NPC start at (-3, 0, 2), the place Resume is expected to restore.
    Run(1);
    npc.SetHideObj(bed);
    Run(1);
    npc.OnEat();
    npc.transform().SetPosition({6, 0, 6});
    // Moved, eaten and switched off, so that Resume has each of these to undo.
    npc.gameObject().SetActive(false);

    npc.Resume();
    EXPECT_TRUE(npc.gameObject().activeSelf());
    EXPECT_NEAR(glm::distance(npc.transform().position(), glm::vec3(-3, 0, 2)), 0.f, 1e-4f);
    EXPECT_FALSE(npc.m_HideObj);
    EXPECT_FALSE(npc.m_IsEaten);
    EXPECT_FALSE(npc.m_Agent->enabled());
    EXPECT_TRUE(npc.m_BodyRenderer->enabled());
    EXPECT_EQ(Effects(), 1);  // it was shown as the prop
    // The prop is the prop's own business: still shown, still held until it resumes.
    EXPECT_TRUE(PropShown());
    EXPECT_EQ(bed->transform().parent(), &npc.transform());
    // Just over the effect's one second of life.
    Run(62);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(GameCharacterTest, ChangeEffectsGoWithADisabledCharacter) {
    player->SetHideObj(bed);
    Run(1);
    player->ChangeBack();
    // ChangeBack spawns the effect at once, with no frame in between.
    EXPECT_EQ(Effects(), 1);
    player->gameObject().SetActive(false);
    // One frame is far less than the effect's second of life, so its end here comes from disabling
    // the character.
    Run(1);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(GameCharacterTest, AnimatorFollowsWalkingAndPlaysNamedStates) {
    auto& animator = player->gameObject().AddComponent<Animator>();
    animator.SetController(AnimatorController::FromJson(kWalker, "walker.json"));
    // Without a prop the agent stays disabled, so it is switched on by hand to get a walk.
    player->m_Agent->SetEnabled(true);
    player->m_Agent->SetDestination({5, 0, 0});
    Run(3);
    EXPECT_TRUE(animator.GetBool("IsMoving"));
    EXPECT_TRUE(BodyShown());  // no prop: always itself

    player->PlayAnimatorState("Dance");
    Run(1);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Dance");
}

TEST_F(GameCharacterTest, TheHideTipFollowsItsAnchorOnScreen) {
    GameObject& cam = Obj("Camera");
    // The tag marks this as the main camera, the one whose view the tip is placed in.
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 5, -10});
    Camera& camera = cam.AddComponent<Camera>();
    GameObject& anchor = Obj("Head", &player->gameObject());
    anchor.transform().SetLocalPosition({0, 2, 0});
    GameObject& tip = Obj("Tip");
    player->m_HideTipUI = tip;
    player->m_HideTipTrans = anchor.transform();

    player->ShowHideTip(false);
    Run(1);
    EXPECT_EQ(tip.transform().position(), glm::vec3(0.f));  // hidden tips stay put

    player->ShowHideTip(true);
    EXPECT_TRUE(tip.activeSelf());
    Run(1);
    // The tip's position is in screen coordinates, so the anchor's world position is projected by
    // the same camera before comparing.
    glm::vec3 expected = camera.WorldToScreenPoint(anchor.transform().position());
    EXPECT_NEAR(glm::distance(tip.transform().position(), expected), 0.f, 1e-3f);
}

}  // namespace
}  // namespace hh::test
