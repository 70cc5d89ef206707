/*
 * Checks how an animator picks its next state from bools, floats, triggers and exit times, and how
 * Play and reactivation change it. Parameters are set between frames and take effect when the next
 * frame tests the conditions, whereas Play and reactivation act at once. Most states here have no
 * clip; Jump shows that such a state still has a pass, one second long.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"

namespace hh {
namespace {

// Idle -> Walk on IsMoving, Walk -> Run above speed 5, Run -> Walk below 2, any -> Jump on
// the trigger, Jump -> Idle when its one pass is over.
const char* kLocomotion = R"({
  "parameters": [ {"name": "IsMoving", "type": "bool"},
                  {"name": "MoveSpeed", "type": "float", "default": 1.5},
                  {"name": "Jump", "type": "trigger"} ],
  "layers": [ { "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "transitions": [ {"to": "Walk", "conditions": [{"param": "IsMoving", "equals": true}]} ]},
      {"name": "Walk", "transitions": [
          {"to": "Idle", "conditions": [{"param": "IsMoving", "equals": false}]},
          {"to": "Run", "conditions": [{"param": "MoveSpeed", "greater": 5}]} ]},
      {"name": "Run", "transitions": [ {"to": "Walk", "conditions": [{"param": "MoveSpeed", "less": 2}]} ]},
      {"name": "Jump", "transitions": [ {"to": "Idle", "exitTime": 1} ]} ],
    "anyState": [ {"to": "Jump", "conditions": [{"param": "Jump"}]} ] } ] })";

class AnimatorTransitionTest : public test::AnimatorFixture {};

TEST_F(AnimatorTransitionTest, BoolFloatAndTriggerConditionsPickTheNextState) {
    Animate(kLocomotion);
    // The default from the JSON, readable before any frame has run.
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.5f);
    Frames(2);
    EXPECT_EQ(State(), "Idle");

    animator->SetBool("IsMoving", true);
    Frames(1);
    EXPECT_EQ(State(), "Walk");

    // The comparison is strict, so the limit itself must not start the run.
    animator->SetFloat("MoveSpeed", 5.f);  // not greater than 5
    Frames(3);
    EXPECT_EQ(State(), "Walk");
    animator->SetFloat("MoveSpeed", 10.f);
    Frames(1);
    EXPECT_EQ(State(), "Run");
    animator->SetFloat("MoveSpeed", 1.f);
    Frames(1);
    EXPECT_EQ(State(), "Walk");

    // The trigger fires once and is used up; the jump ends after its one-second pass.
    animator->SetTrigger("Jump");
    // Jump is listed under "anyState", so it can be entered from Walk although Walk has no such
    // transition.
    Frames(1);
    EXPECT_EQ(State(), "Jump");
    // GetBool also reads triggers; false means that the transition has consumed it.
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The entering frame leaves the jump at time 0, so 59 more reach 59/60 of the pass and the
    // 60th reaches the exit time of 1.
    Frames(59);
    EXPECT_EQ(State(), "Jump");
    Frames(1);
    // IsMoving is still true, so Idle lasts for this frame only. Another frame before the check
    // would find Walk.
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTransitionTest, UnusedTriggerWaitsAndResetTriggerClearsIt) {
    Animate(R"({
      "parameters": [ {"name": "Go", "type": "trigger"}, {"name": "Ready", "type": "bool"} ],
      "layers": [ { "name": "Base", "states": [
          {"name": "A", "transitions": [ {"to": "B", "conditions":
              [{"param": "Ready", "equals": true}, {"param": "Go"}]} ]},
          {"name": "B"} ] } ] })");
    animator->SetTrigger("Go");
    Frames(5);
    EXPECT_EQ(State(), "A");
    // All conditions of a transition must hold together, and a trigger is used up only when the
    // transition is taken.
    EXPECT_TRUE(animator->GetBool("Go"));  // still waiting for Ready
    // Must come before Ready is set, or the waiting trigger would complete the pair in the next
    // frame.
    animator->ResetTrigger("Go");
    animator->SetBool("Ready", true);
    Frames(5);
    EXPECT_EQ(State(), "A");
    animator->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTransitionTest, ExitTimeBelowOneComesRoundEveryLoop) {
    Animate(R"({
      "parameters": [ {"name": "Done", "type": "bool"} ],
      "clips": { "Loop": {"length": 1, "loop": true} },
      "layers": [ { "name": "Base", "states": [
          {"name": "Looping", "clip": "Loop", "transitions": [
              {"to": "After", "exitTime": 0.5, "conditions": [{"param": "Done", "equals": true}]} ]},
          {"name": "After"} ] } ] })");
    Frames(102);  // 1.7 s in: past this loop's exit point
    animator->SetBool("Done", true);
    // The exit points lie at 0.5, 1.5 and 2.5 s. At 103/60 = 1.72 s the second has passed, and
    // being past it is not enough: the state has to wait for the third.
    Frames(1);
    EXPECT_EQ(State(), "Looping");
    // Normalized time goes on counting over the loops and is not wrapped to 0..1.
    EXPECT_NEAR(animator->GetNormalizedTime(0), 1.72f, 0.01f);
    Frames(46);  // 2.48 s
    EXPECT_EQ(State(), "Looping");
    // Frame 150 is at 2.5 s and frame 151 just past it, so the result does not hang on the
    // rounding of the summed steps.
    Frames(2);  // 2.5 s reached
    EXPECT_EQ(State(), "After");
}

TEST_F(AnimatorTransitionTest, PlayJumpsToAStateAndUnknownNamesWarnOnce) {
    Animate(kLocomotion);
    animator->Play("Run");
    // No frame has run since Play, so the change is immediate.
    EXPECT_EQ(State(), "Run");
    EXPECT_FALSE(animator->IsInState(0, "Walk"));
    // The arguments are the layer and the normalized start time. From 0.5 the 30 frames below
    // cover the other half second, up to the exit time of 1.
    animator->Play("Jump", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.5f);
    Frames(30);
    EXPECT_EQ(State(), "Idle");

    animator->Play("Fly");
    animator->Play("Fly");
    animator->SetBool("Nope", true);
    animator->SetBool("Nope", false);
    animator->SetBool("MoveSpeed", true);  // a float, not a bool
    animator->SetBool("Jump", true);       // a trigger is set only by SetTrigger
    // Playing an unknown state leaves the current one alone.
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Six failing calls give four warnings, as the repeats for 'Fly' and 'Nope' stay silent.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);  // once per name
    log.Expect("no state 'Fly' to play");
    log.Expect("no parameter 'Nope'");
    log.Expect("parameter 'MoveSpeed' has another type");
    log.Expect("parameter 'Jump' has another type");
}

TEST_F(AnimatorTransitionTest, ReactivationRestartsParametersStatesAndWeights) {
    Animate(R"({
      "parameters": [ {"name": "IsMoving", "type": "bool"} ],
      "layers": [ { "name": "Base", "states": [
          {"name": "Idle", "transitions": [ {"to": "Walk", "conditions": [{"param": "IsMoving", "equals": true}]} ]},
          {"name": "Walk"} ] },
        { "name": "Over", "weight": 0.25, "states": [ {"name": "Pose"} ] } ] })");
    animator->SetBool("IsMoving", true);
    animator->SetLayerWeight(1, 1.f);
    Frames(1);
    // Makes sure that there is a changed state to reset.
    ASSERT_EQ(State(), "Walk");

    ghost->SetActive(false);
    Frames(1);  // an inactive animator does not run
    ghost->SetActive(true);
    // Checked without a frame in between: activation itself restarts the animator. The weight
    // returns to the 0.25 of the controller, not to the 1 set above.
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
}

}  // namespace
}  // namespace hh
