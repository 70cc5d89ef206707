/*
 * Checks the transforms that an animator writes: interpolation between keys, looping, blending of
 * layers, cross-fades and curves for parts that do not exist. Each test steps whole frames of 1/60
 * s and compares the local transforms with values worked out by hand. Rotations are compared by
 * the direction they turn the forward axis to.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "platform/math/MathUtil.h"
#include "support/ExpectNear.h"

namespace hh {
namespace {

using test::ExpectNear;

// A direction avoids the two signs a quaternion can have for one rotation. A roll about the
// forward axis itself would not show.
glm::vec3 Forward(const Transform& t) {
    return t.localRotation() * kForward;
}

class AnimatorPoseTest : public test::AnimatorFixture {};

TEST_F(AnimatorPoseTest, KeysInterpolateLinearlyAndLoopsWrapWhileOthersHold) {
    Animate(R"({
      "parameters": [ {"name": "Spin", "type": "bool"} ],
      "clips": {
        "Move": {"length": 1, "curves": [
          {"path": "Body/Arm", "property": "position", "keys": [[0, [0,0,0]], [1, [6,0,0]]]},
          {"path": "Body/Arm", "property": "scale", "keys": [[0, [1,1,1]], [1, [3,1,1]]]} ]},
        "Spin": {"length": 2, "loop": true, "curves": [
          {"path": "Body/Arm", "property": "rotation", "keys": [[0, [0,0,0]], [2, [0,360,0]]]} ]} },
      "layers": [ { "name": "Base", "states": [
          {"name": "Move", "clip": "Move", "transitions": [
              {"to": "Spin", "conditions": [{"param": "Spin", "equals": true}]} ]},
          {"name": "Spin", "clip": "Spin"} ] } ] })");
    Frames(30);  // the pose written in the 30th frame is at 0.5 s
    // Halfway through the clip: x = 6 * 0.5 = 3, and the scale goes from 1 to 3, so 2.
    ExpectNear(arm->localPosition(), {3, 0, 0});
    ExpectNear(arm->localScale(), {2, 1, 1});
    Frames(60);  // a clip that does not loop holds its last pose
    ExpectNear(arm->localPosition(), {6, 0, 0});

    // Leaving the state puts parts it no longer drives back to where they were at bind time.
    animator->SetBool("Spin", true);
    // The transition has no duration, so one frame completes it, with the new state at time 0.
    Frames(1);
    // The Spin clip has a rotation curve only, so position and scale must return to the fixture's
    // values instead of keeping the last pose of Move.
    ExpectNear(arm->localPosition(), {1, 2, 3});
    ExpectNear(arm->localScale(), {1, 1, 1});

    // Euler keys spin the long way: a quarter of 0..360 faces +X, and the loop wraps.
    Frames(30);
    // 0.5 s of 2 s is a quarter of 360 degrees, so 90. Blending the end keys as quaternions would
    // give no turn, since 0 and 360 are the same rotation.
    ExpectNear(Forward(*arm), {1, 0, 0});
    // 120 frames are exactly one 2 s loop, so the direction is the same again. The 30 after that
    // reach 180 degrees.
    Frames(120);
    ExpectNear(Forward(*arm), {1, 0, 0});
    Frames(30);
    ExpectNear(Forward(*arm), {0, 0, -1});
}

// Each upper layer drives one property, position or rotation, and starts with weight 0, so its
// effect can be seen apart from the other's. Clips with a single key hold a constant pose.
const char* kLayered = R"({
  "clips": {
    "Walk": {"length": 1, "loop": true, "curves": [
      {"path": "Body/Arm", "property": "position", "keys": [[0, [0,0,0]], [1, [0,0,0]]]},
      {"path": "Body/Arm", "property": "rotation", "keys": [[0, [0,0,0]]]} ]},
    "Raise": {"curves": [
      {"path": "Body/Arm", "property": "position", "keys": [[0, [0,4,0]]]} ]},
    "Turn": {"curves": [
      {"path": "Body/Arm", "property": "rotation", "keys": [[0, [0,90,0]]]} ]} },
  "layers": [
    { "name": "Base", "states": [ {"name": "Walk", "clip": "Walk"} ] },
    { "name": "HideLayer", "weight": 0, "states": [ {"name": "Raise", "clip": "Raise"} ] },
    { "name": "SeekLayer", "weight": 0, "states": [ {"name": "Turn", "clip": "Turn"} ] } ] })";

TEST_F(AnimatorPoseTest, LayerWeightsBlendOverridePosesOverTheLayersBelow) {
    Animate(kLayered);
    ASSERT_EQ(animator->layerCount(), 3);
    EXPECT_EQ(animator->GetLayerIndex("HideLayer"), 1);
    EXPECT_EQ(animator->GetLayerIndex("SeekLayer"), 2);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
    Frames(1);
    ExpectNear(arm->localPosition(), {0, 0, 0});

    animator->SetLayerWeight(animator->GetLayerIndex("HideLayer"), 1.f);
    Frames(1);
    ExpectNear(arm->localPosition(), {0, 4, 0});
    ExpectNear(Forward(*arm), {0, 0, 1});  // the hide layer leaves rotation to the base

    animator->SetLayerWeight(1, 0.5f);
    animator->SetLayerWeight(2, 0.5f);
    Frames(1);
    // Half weights go halfway from the base pose: y from 0 to 4 gives 2, and a turn from 0 to 90
    // degrees gives 45, which faces between +X and +Z.
    ExpectNear(arm->localPosition(), {0, 2, 0});
    ExpectNear(Forward(*arm), glm::normalize(glm::vec3{1, 0, 1}));

    // At weight 0 the position falls back to the base layer's pose, not to the last blended one.
    animator->SetLayerWeight(1, 0.f);
    animator->SetLayerWeight(2, 1.f);
    Frames(1);
    ExpectNear(arm->localPosition(), {0, 0, 0});
    ExpectNear(Forward(*arm), {1, 0, 0});

    // With three layers the valid indices are 0 to 2. The -1 that GetLayerIndex returns for an
    // unknown name is therefore refused here too.
    EXPECT_THROW(animator->SetLayerWeight(-1, 1.f), std::out_of_range);
    EXPECT_THROW(animator->SetLayerWeight(3, 1.f), std::out_of_range);
    EXPECT_THROW(animator->GetLayerWeight(7), std::out_of_range);
}

TEST_F(AnimatorPoseTest, CrossFadeBlendsFromTheOldStateToTheNew) {
    Animate(R"({
      "parameters": [ {"name": "Up", "type": "trigger"} ],
      "clips": {
        "Down": {"curves": [ {"path": "Body/Arm", "property": "position", "keys": [[0, [0,0,0]]]} ]},
        "Up": {"curves": [ {"path": "Body/Arm", "property": "position", "keys": [[0, [0,10,0]]]} ]} },
      "layers": [ { "name": "Base", "states": [
          {"name": "Down", "clip": "Down", "transitions": [
              {"to": "Up", "duration": 0.5, "conditions": [{"param": "Up"}]} ]},
          {"name": "Up", "clip": "Up"} ] } ] })");
    Frames(1);
    animator->SetTrigger("Up");
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The old state stays the current one until the fade is over.
    EXPECT_EQ(State(), "Down");
    // 15 frames are 0.25 s of the 0.5 s fade: half of the way from 0 to 10. The next 15 finish it,
    // and only then does the name change.
    Frames(15);
    EXPECT_NEAR(arm->localPosition().y, 5.f, 0.01f);
    Frames(15);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Up");
    EXPECT_NEAR(arm->localPosition().y, 10.f, 1e-4f);
}

TEST_F(AnimatorPoseTest, PartsMissingFromTheModelAreSkipped) {
    Animate(R"({ "clips": { "A": {"curves": [
          {"path": "Body/Tail", "property": "position", "keys": [[0, [9,9,9]]]},
          {"path": "", "property": "scale", "keys": [[0, [2,2,2]]]} ]} },
      "layers": [ { "name": "Base", "states": [ {"name": "A", "clip": "A"} ] } ] })");
    Frames(1);
    ExpectNear(ghost->transform().localScale(), {2, 2, 2});
    // The curve for the missing tail must not land on another part, nor keep the scale curve
    // beside it from working.
    ExpectNear(arm->localPosition(), {1, 2, 3});

    // A part added later is found when the animator is enabled again.
    scene.CreateObject("Tail", ghost->transform().Find("Body"));
    // Curve paths are looked up again on enabling, so the toggle is what makes the new part move.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    Frames(1);
    ExpectNear(ghost->transform().Find("Body/Tail")->localPosition(), {9, 9, 9});
    // A clip may name parts that a model lacks, so this is not worth a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace hh
