/*
 * Loads one JSON scene through SceneLoader and checks that the components hold the values and
 * references it names, then uses the same scene to call the ghost's animation handlers by name
 * through ComponentRegistry. A reference is written "@/path", where the type of the field decides
 * whether it becomes the object, its transform or a component on it, or "@/path:Type", which names
 * the component. Both tests find their objects by path, so a renamed object in the scene text has
 * to be renamed in the lookups too.
 */
#include <gtest/gtest.h>

#include "HideAndSeekFixture.h"
#include "hideandseek/CharacterController.h"
#include "hideandseek/FieldOfView.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/SafeTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/MeshFilter.h"

namespace hh::test {
namespace {

// Every scene field of the characters, props, zones, ghost and cone, by the names scene
// files use.
const char* kScene = R"({ "objects": [
  { "name": "Fx", "active": false },
  { "name": "Canvas", "children": [ { "name": "Tip" } ] },
  { "name": "Bed", "components": [ { "type": "HideObject" } ] },
  { "name": "Player", "children": [ { "name": "Head" } ],
    "components": [
      { "type": "GameCharacter", "m_ChangeEffect": "@/Fx", "m_HideTipUI": "@/Canvas/Tip",
        "m_HideTipTrans": "@/Player/Head", "m_IsPlayer": true },
      { "type": "Animator" },
      { "type": "CharacterController", "m_Animator": "@/Player:Animator",
        "m_ControlEnable": false } ] },
  { "name": "Zone", "components": [ { "type": "SafeTrigger", "safeList": ["@/Bed"] } ] },
  { "name": "Ghost",
    "children": [ { "name": "HandL" }, { "name": "HandR" }, { "name": "Eyes" },
                  { "name": "SeekCam" }, { "name": "EndCam" } ],
    "components": [
      { "type": "GameBoss", "m_HandTransform": "@/Ghost/HandL",
        "m_RightHandTransform": "@/Ghost/HandR", "m_SeekCamera": "@/Ghost/SeekCam",
        "m_SeekSettlementCamera": "@/Ghost/EndCam", "m_LookAtTrans": "@/Ghost/Eyes" } ] },
  { "name": "Shadow", "components": [ { "type": "MeshFilter" } ] },
  { "name": "Cone", "components": [
      { "type": "FieldOfView", "Degree": 60, "Radius": 4, "RadiusInterval": 2,
        "IntervalTime": 0.25, "ShadowMeshFilter": "@/Shadow", "target": "@/Ghost",
        "BossComp": "@/Ghost:GameBoss" } ] } ] })";

class SceneDataTest : public HideAndSeekFixture {};

TEST_F(SceneDataTest, ScenesSetEveryFieldByItsName) {
    LoadResult result = SceneLoader(*scene).LoadSceneText(kScene, "hideandseek.json");
    // Stops here with the loader's message, because the lookups below are dereferenced without a
    // check.
    ASSERT_TRUE(result.ok) << result.error;
    auto at = [&](const char* path) { return scene->FindByPath(path); };

    auto& player = at("Player")->RequireComponent<GameCharacter>();
    EXPECT_EQ(player.m_ChangeEffect.TryGet(), at("Fx"));
    EXPECT_EQ(player.m_HideTipUI.TryGet(), at("Canvas/Tip"));
    // The scene gives only the object's path; the field wants a Transform, so the reference
    // resolves to that object's transform.
    EXPECT_EQ(player.m_HideTipTrans.TryGet(), &at("Player/Head")->transform());
    EXPECT_TRUE(player.m_IsPlayer);
    auto& controller = at("Player")->RequireComponent<CharacterController>();
    // Here the path carries the ":Animator" suffix, and it must resolve to the component on the
    // same object.
    EXPECT_EQ(controller.m_Animator.TryGet(), at("Player")->GetComponent<Animator>());
    EXPECT_FALSE(controller.IsControlEnable());

    auto& zone = at("Zone")->RequireComponent<SafeTrigger>();
    ASSERT_EQ(zone.safeList.size(), 1u);
    EXPECT_EQ(zone.safeList[0].TryGet(), at("Bed"));

    auto& ghost = at("Ghost")->RequireComponent<GameBoss>();
    EXPECT_EQ(ghost.m_HandTransform.TryGet(), &at("Ghost/HandL")->transform());
    EXPECT_EQ(ghost.m_RightHandTransform.TryGet(), &at("Ghost/HandR")->transform());
    EXPECT_EQ(ghost.m_SeekCamera.TryGet(), at("Ghost/SeekCam"));
    EXPECT_EQ(ghost.m_SeekSettlementCamera.TryGet(), at("Ghost/EndCam"));
    EXPECT_EQ(ghost.m_LookAtTrans.TryGet(), &at("Ghost/Eyes")->transform());

    auto& cone = at("Cone")->RequireComponent<FieldOfView>();
    EXPECT_EQ(cone.Degree, 60.f);
    EXPECT_EQ(cone.Radius, 4.f);
    EXPECT_EQ(cone.RadiusInterval, 2.f);
    EXPECT_EQ(cone.IntervalTime, 0.25f);
    // 31 fits 60 / 2 + 1: thirty steps of RadiusInterval across Degree, plus the ray on the
    // closing edge.
    EXPECT_EQ(cone.rayDirections().size(), 31u);  // woken with the scene's values
    // "@/Shadow" has no type suffix, yet the field receives the MeshFilter on that object.
    EXPECT_EQ(cone.ShadowMeshFilter.TryGet(), at("Shadow")->GetComponent<MeshFilter>());
    EXPECT_EQ(cone.target.TryGet(), &at("Ghost")->transform());
    EXPECT_EQ(cone.BossComp.TryGet(), &ghost);
}

TEST_F(SceneDataTest, AnimationEventsReachTheGhostByName) {
    LoadResult result = SceneLoader(*scene).LoadSceneText(kScene, "hideandseek.json");
    ASSERT_TRUE(result.ok) << result.error;
    GameObject& bed = *scene->FindByPath("Bed");
    Transform* left = &scene->FindByPath("Ghost/HandL")->transform();
    Transform* right = &scene->FindByPath("Ghost/HandR")->transform();
    auto& ghost = scene->FindByPath("Ghost")->RequireComponent<GameBoss>();
    // Set once for all the events: a throw or an eat lets go of the bed, but the next grab must
    // still find it as the target.
    ghost.SetGrabedTarget(&bed);
    // Clip events call the ghost by name: grabs take the target into a hand, throws let go of
    // it, eats let go of it and hide it.
    const struct {
        const char* event;
        bool frame;  // the grabs take the clip's frame as their argument
        // The bed's expected parent after the event; null means that it hangs in neither hand.
        Transform* parent;
        // The expected activeSelf after the event. An eat turns it off and a grab does not turn it
        // back on, which is why the OnGrabPlayer after OnSeekEatPlayer expects false.
        bool active;
    } events[] = {
        {"OnGrabPlayer", true, left, true},      {"OnThrowPlayer", false, nullptr, true},
        {"OnSeekGrabPlayer", true, right, true}, {"OnSeekThrowPlayer", false, nullptr, true},
        {"OnSeekGrabPlayer", true, right, true}, {"OnSeekEatPlayer", false, nullptr, false},
        {"OnGrabPlayer", true, left, false},     {"OnEatPlayer", false, nullptr, false}};
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // The rows share one bed and run in order, each starting from the state the last one left. The
    // parent alternates between a hand and null, so a handler that does nothing fails its row.
    for (const auto& e : events) {
        SCOPED_TRACE(e.event);
        // The call must match the handler's parameters: grabs get one integer, throws and eats get
        // none. The value 1 has no effect on what is checked.
        EXPECT_TRUE(e.frame ? registry.Invoke(ghost, e.event, 1) : registry.Invoke(ghost, e.event));
        EXPECT_EQ(bed.transform().parent(), e.parent);
        EXPECT_EQ(bed.activeSelf(), e.active);
    }
}

}  // namespace
}  // namespace hh::test
