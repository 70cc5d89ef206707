/*
 * Plays the ghost's grab from the choice of target to the end of an eat or a throw. The role sets
 * the animation layers, OnGhostGrabTarget decides between eating and throwing by whether a
 * character holds the prop, a grab handler moves the prop into a hand, an eat or throw handler
 * lets it go, and OnGhostGrabTargetFinish clears the state. Most tests call these handlers
 * directly in that order; the two clip tests run frames and let the animation do it.
 */
#include "hideandseek/GameBoss.h"

#include <gtest/gtest.h>

#include "HideAndSeekFixture.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "support/GhostAnimator.h"

namespace hh::test {
namespace {

class GameBossTest : public HideAndSeekFixture {
protected:
    void SetUp() override {
        // Comes first because the scene, audio and log used below belong to the base fixture.
        HideAndSeekFixture::SetUp();
        WriteMaterial("Bed");
        WriteMaterial("Yellow_Bed");
        GameObject& ghostObject = Obj("Ghost");
        ghostObject.transform().SetEulerAngles({0, 90, 0});  // forward is +x
        animator = &ghostObject.AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(kGhostAnimator, "ghost.json"));
        ghost = &ghostObject.AddComponent<GameBoss>();
        // The hands hang on opposite sides of the ghost, so a prop's parent tells which one
        // grabbed it.
        leftHand = &Obj("HandL", &ghostObject).transform();
        leftHand->SetLocalPosition({-1, 2, 0});
        rightHand = &Obj("HandR", &ghostObject).transform();
        rightHand->SetLocalPosition({1, 2, 0});
        ghost->m_HandTransform = *leftHand;
        ghost->m_RightHandTransform = *rightHand;

        hider = &Character("Hider", {5, 0, 0}, false);
        full = &Prop("Bed", "Bed", {5, 0, 0}, true);
        empty = &Prop("Crate", "Bed", {3, 0, 3}, true);
        // Gives the new components a frame to start before the hider takes its prop.
        Run(1);
        // This is what makes the bed occupied and parents it to the hider; the crate stays empty.
        hider->SetHideObj(full);
        // Drops sounds from the setup so that tests count their own.
        audio->ClearEvents();
    }

    // Starts the animation without moving the prop, which stays where it is until a grab handler
    // runs. The target has to be set before OnGhostGrabTarget, which chooses eat or throw from it.
    void Grab(HideObject& prop, BossMode mode) {
        ghost->ChangeAnimtorControlLayer(mode);
        ghost->SetGrabedTarget(&prop.gameObject());
        ghost->OnGhostGrabTarget();
    }
    // The prop must have a Rigidbody.
    static Rigidbody& Body(HideObject& prop) { return *prop.GetComponent<Rigidbody>(); }
    // Horizontal velocity of a thrown prop after the next fixed step.
    glm::vec3 ThrownVelocity(HideObject& prop) {
        // A frame of 1/60 s is shorter than a fixed step of 0.02 s, so one frame may bring no step
        // at all. Aiming half a step ahead stops after the next step whatever the rounding: from
        // 1.00 the target is 1.01, and the loop ends at 1.02.
        double until = scene->clock().fixedTime + scene->clock().fixedDeltaTime * 0.5;
        while (scene->clock().fixedTime < until)
            Run(1);
        glm::vec3 v = Body(prop).velocity();
        // The height is dropped so that a fall does not count as part of the throw.
        return {v.x, 0.f, v.z};
    }

    Animator* animator = nullptr;
    GameBoss* ghost = nullptr;
    Transform* leftHand = nullptr;
    Transform* rightHand = nullptr;
    GameCharacter* hider = nullptr;
    HideObject* full = nullptr;
    HideObject* empty = nullptr;
};

TEST_F(GameBossTest, TheRoleSwitchesTheAnimationLayers) {
    const int hide = animator->GetLayerIndex("HideLayer");
    const int seek = animator->GetLayerIndex("SeekLayer");
    ghost->ChangeAnimtorControlLayer(BossMode::Hide);
    EXPECT_EQ(animator->GetLayerWeight(hide), 1.f);
    EXPECT_EQ(animator->GetLayerWeight(seek), 0.f);
    ghost->ChangeAnimtorControlLayer(BossMode::Seek);
    EXPECT_EQ(animator->GetLayerWeight(hide), 0.f);
    EXPECT_EQ(animator->GetLayerWeight(seek), 1.f);
    // A value that is neither role must leave the weights as they were, here those of Seek.
    ghost->ChangeAnimtorControlLayer(static_cast<BossMode>(5));
    EXPECT_EQ(animator->GetLayerWeight(seek), 1.f);
}

TEST_F(GameBossTest, AnOccupiedPropIsEatenAndAnEmptyOneThrown) {
    Grab(*full, BossMode::Hide);
    EXPECT_TRUE(animator->GetBool("Eat"));
    EXPECT_TRUE(ghost->m_IsEating);
    EXPECT_FALSE(animator->GetBool("Throw"));
    ghost->OnGhostGrabTargetFinish();
    EXPECT_FALSE(animator->GetBool("Eat"));
    EXPECT_FALSE(ghost->m_IsEating);

    Grab(*empty, BossMode::Hide);
    EXPECT_TRUE(animator->GetBool("Throw"));
    EXPECT_TRUE(ghost->m_IsThrowing);
    EXPECT_FALSE(animator->GetBool("Eat"));
    ghost->OnGhostGrabTargetFinish();
    EXPECT_FALSE(animator->GetBool("Throw"));
    EXPECT_FALSE(ghost->m_IsThrowing);
}

TEST_F(GameBossTest, TheEndOfAnEatPlaysADeathSoundAndStopsTheMusicAThrowPlaysNothing) {
    Grab(*empty, BossMode::Hide);
    ghost->OnGhostGrabTargetFinish();
    EXPECT_TRUE(audio->events().empty());

    // The sound is one of two picked by chance. If both are equally likely, 20 eats miss one of
    // them about once in 524,288 runs.
    const int eats = 20;
    for (int i = 0; i < eats; ++i) {
        // OnEatPlayer is not called, so the bed stays occupied and each round is an eat again.
        Grab(*full, BossMode::Hide);
        ghost->OnGhostGrabTargetFinish();
    }
    int first = OneShots("死亡1"), second = OneShots("死亡2");
    EXPECT_EQ(first + second, eats);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Stop), eats);
}

TEST_F(GameBossTest, TheGrabPutsTheTargetKinematicIntoTheHandAndAnEatScreams) {
    // Made movable first, so that the kinematic flag checked below can come from the grab alone.
    Body(*full).SetIsKinematic(false);
    Grab(*full, BossMode::Hide);
    ghost->OnGrabPlayer(1);
    EXPECT_TRUE(Body(*full).isKinematic());
    EXPECT_EQ(full->transform().parent(), leftHand);
    EXPECT_EQ(full->transform().localPosition(), glm::vec3(0.f));
    EXPECT_EQ(MusicPlays("鬼吃人咀嚼声"), 1);
    // Either scream may play, but exactly one of them.
    EXPECT_EQ(OneShots("被吃叫声1") + OneShots("被吃叫声2"), 1);

    ghost->OnGhostGrabTargetFinish();
    // Finishing the eat has just played a death sound and stopped the music; cleared here, they
    // cannot be taken for sounds of the throw.
    audio->ClearEvents();
    Grab(*empty, BossMode::Seek);
    ghost->OnSeekGrabPlayer(1);
    EXPECT_EQ(empty->transform().parent(), rightHand);
    EXPECT_EQ(empty->transform().localPosition(), glm::vec3(0.f));
    EXPECT_TRUE(audio->events().empty());  // throwing is silent
}

TEST_F(GameBossTest, HandlersDoNothingWithoutTargetOrHand) {
    // First with no target at all, then below with a target but neither hand.
    ghost->OnGrabPlayer(1);
    ghost->OnEatPlayer();
    ghost->OnThrowPlayer();
    ghost->OnSeekThrowPlayer();

    ghost->SetGrabedTarget(&full->gameObject());
    ghost->m_HandTransform.Reset();
    ghost->m_RightHandTransform.Reset();
    ghost->OnGrabPlayer(1);
    ghost->OnSeekGrabPlayer(1);
    // Still on the hider, where SetHideObj put it: without a hand the prop must not be detached
    // either.
    EXPECT_EQ(full->transform().parent(), &hider->transform());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameBossTest, EatingUnparentsMarksTheHiderEatenAndHidesTheProp) {
    for (bool seek : {false, true}) {
        SCOPED_TRACE(seek);
        // The round before left the hider eaten and the prop inactive and unparented, so all three
        // are undone before the second.
        hider->m_IsEaten = false;
        full->gameObject().SetActive(true);
        hider->SetHideObj(full);
        Grab(*full, seek ? BossMode::Seek : BossMode::Hide);
        seek ? ghost->OnSeekGrabPlayer(0) : ghost->OnGrabPlayer(0);
        // Taken before the eat, because leaving the hand must keep the prop's place in the world.
        glm::vec3 inHand = full->transform().position();
        seek ? ghost->OnSeekEatPlayer() : ghost->OnEatPlayer();
        EXPECT_EQ(full->transform().parent(), nullptr);
        EXPECT_NEAR(glm::distance(full->transform().position(), inHand), 0.f, 1e-4f);
        EXPECT_TRUE(hider->m_IsEaten);
        EXPECT_FALSE(full->gameObject().activeSelf());
        ghost->OnGhostGrabTargetFinish();
    }
}

TEST_F(GameBossTest, TheSearchingGhostThrowsBackwardAndTheHunterForward) {
    struct Case {
        BossMode mode;
        float sign;  // along the ghost's forward (+x)
    };
    for (Case c : {Case{BossMode::Hide, -1.f}, Case{BossMode::Seek, 1.f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Both rounds throw the same crate, so it is put back before each one and the first throw
        // cannot colour the second.
        empty->Resume();
        Run(1);  // rounds are far apart: the prop rests at home first
        Grab(*empty, c.mode);
        if (c.mode == BossMode::Seek) {
            ghost->OnSeekGrabPlayer(0);
            ghost->OnSeekThrowPlayer();
        } else {
            ghost->OnGrabPlayer(0);
            ghost->OnThrowPlayer();
        }
        EXPECT_EQ(empty->transform().parent(), nullptr);
        EXPECT_FALSE(Body(*empty).isKinematic());
        glm::vec3 v = ThrownVelocity(*empty);
        // 1 N on 1 kg over one 0.02 s step.
        EXPECT_NEAR(v.x, c.sign * 0.02f, 0.005f);
        EXPECT_NEAR(v.z, 0.f, 1e-4f);
        ghost->OnGhostGrabTargetFinish();
    }
}

TEST_F(GameBossTest, AThrownTargetWithoutBodyIsOnlyUnparented) {
    GameObject& vase = Obj("Vase");
    vase.transform().SetPosition({2, 0, 0});
    // A HideObject with no Rigidbody, so there is nothing to push.
    vase.AddComponent<HideObject>();
    Run(1);
    // Put into the hand directly, keeping its world position, so that (2, 0, 0) can be checked
    // after the throw.
    vase.transform().SetParent(leftHand, true);
    ghost->SetGrabedTarget(&vase);
    ghost->OnThrowPlayer();
    EXPECT_EQ(vase.transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(vase.transform().position(), glm::vec3(2, 0, 0)), 0.f, 1e-4f);
    // A thrown prop stays active, unlike an eaten one.
    EXPECT_TRUE(vase.activeSelf());
}

TEST_F(GameBossTest, TheClipsOfTheSearchingGhostGrabAndEatTheHider) {
    Grab(*full, BossMode::Hide);
    // No handler is called by the test from here on; the clip has to reach them itself, the grab
    // within the first 20 frames and the eat within the next 20.
    Run(20);  // 0.33 s: grabbed
    EXPECT_EQ(full->transform().parent(), leftHand);
    EXPECT_TRUE(full->gameObject().activeSelf());
    Run(20);  // 0.67 s: eaten
    EXPECT_FALSE(full->gameObject().activeSelf());
    EXPECT_TRUE(hider->m_IsEaten);
    EXPECT_TRUE(log.Contains("OnGrabPlayer"));
    EXPECT_TRUE(log.Contains("OnEatPlayer"));
}

TEST_F(GameBossTest, TheClipsOfTheHunterGrabWithTheRightHandAndThrow) {
    Grab(*empty, BossMode::Seek);
    Run(20);
    EXPECT_EQ(empty->transform().parent(), rightHand);
    Run(20);
    EXPECT_EQ(empty->transform().parent(), nullptr);
    EXPECT_FALSE(Body(*empty).isKinematic());
    EXPECT_TRUE(empty->gameObject().activeSelf());
    // The hunter's throw logs this text as well. A message saying OnSeekThrowPlayer would not
    // match, since Seek stands in the middle.
    EXPECT_TRUE(log.Contains("OnThrowPlayer"));
}

// The end pose is checked where the hunter's round shows it.
TEST_F(GameBossTest, MovingAndNamedStatesReachTheAnimator) {
    // Set by hand so that the false read after one frame proves the ghost writes the parameter
    // itself.
    animator->SetBool("IsMoving", true);
    Run(1);
    EXPECT_FALSE(animator->GetBool("IsMoving"));  // no agent: not moving
    ghost->PlayAnimatorState("LookAround");
    EXPECT_EQ(animator->GetCurrentStateName(0), "LookAround");
}

}  // namespace
}  // namespace hh::test
