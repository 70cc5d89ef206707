// The game scene gives every room something alive, and what it names exists: the textures
// of the sprite sheets, the materials, the spotlight mesh and the toy's animator.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "scenery/DanceFloor_ChangeSpeed.h"
#include "scenery/DanceFloor_RandomColours.h"
#include "scenery/Flickering_Light.h"
#include "scenery/PingpongScale.h"
#include "scenery/ScrollUV_Spotlight.h"
#include "scenery/VGUtilsAnimatedTexture.h"
#include "scenery/VGUtilsAnimatorPeriodParam.h"
#include "support/ShippedAssets.h"

namespace hh::test {
namespace {

// Loads the shipped game scene anew for each test and checks its rooms in three steps: the effects
// are there, what they refer to resolves, and they move once shown. SetUp leaves every root object
// inactive, so the first two tests inspect a sleeping scene and only the last one switches the
// four rooms on and runs frames. The asset root and the dance floor speed are shared by the whole
// process, so they are set or cleared around each test.
class RoomSceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root has to be set before LoadScene, which takes a path relative to it.
        UseShippedAssets();
        // The speed is static and outlives a scene. A value left by an earlier test could move the
        // tiles even if this scene never set it.
        DanceFloor_ChangeSpeed::animSpeed = 0.f;
        LoadResult r = SceneLoader(scene).LoadScene("scenes/game.json");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-loaded scene.
        ASSERT_TRUE(r.ok) << r.error;
        // Only the scenery runs: the game itself stays asleep.
        for (GameObject* root : scene.RootObjects())
            root->SetActive(false);
    }
    void TearDown() override { Resources::SetRoot({}); }

    template <class T>
    int CountIn(const char* room) {
        // A missing room or Scenery node counts as 0, which fails the caller's check instead of
        // dereferencing null. The `true` includes inactive objects, without which the sleeping
        // rooms would count as empty.
        GameObject* scenery = scene.FindByPath(std::string(room) + "/Scenery");
        return scenery ? static_cast<int>(scenery->GetComponentsInChildren<T>(true).size()) : 0;
    }

    Scene scene;
};

TEST_F(RoomSceneryTest, EveryRoomHasItsEffects) {
    // Exact, unlike the minimums below: the speed is a single static value for all tiles.
    EXPECT_EQ(CountIn<DanceFloor_ChangeSpeed>("Stage"), 1);
    EXPECT_GE(CountIn<DanceFloor_RandomColours>("Stage"), 12);
    EXPECT_GE(CountIn<ScrollUV_Spotlight>("Stage"), 2);
    EXPECT_GE(CountIn<Flickering_Light>("Stage"), 1);
    EXPECT_GE(CountIn<PingpongScale>("Kindergarten"), 4);
    EXPECT_GE(CountIn<VGUtilsAnimatorPeriodParam>("Kindergarten"), 1);
    EXPECT_GE(CountIn<VGUtilsAnimatedTexture>("Office"), 2);
    EXPECT_GE(CountIn<Flickering_Light>("Office"), 1);
    EXPECT_GE(CountIn<VGUtilsAnimatedTexture>("Bedroom"), 1);
    EXPECT_GE(CountIn<Flickering_Light>("Bedroom"), 1);
}

TEST_F(RoomSceneryTest, EverythingTheEffectsNameLoads) {
    // The capture must exist before the lookups below, since resolving a texture, material or mesh
    // is what could log.
    LogCapture log;
    for (const char* room : {"Bedroom", "Kindergarten", "Office", "Stage"}) {
        SCOPED_TRACE(room);
        GameObject* scenery = scene.FindByPath(std::string(room) + "/Scenery");
        // The assertion ends the test here, because the loops below dereference scenery.
        ASSERT_NE(scenery, nullptr);
        for (auto* sheet : scenery->GetComponentsInChildren<VGUtilsAnimatedTexture>(true)) {
            for (TAnimation& a : sheet->Animations)
                EXPECT_NE(a.ResolveTexture(), nullptr) << a.AnimTexture.path;
        }
        for (auto* renderer : scenery->GetComponentsInChildren<MeshRenderer>(true)) {
            // The list must have an entry before its first material means anything.
            ASSERT_FALSE(renderer->sharedMaterials().empty());
            EXPECT_NE(renderer->sharedMaterial(), nullptr) << renderer->gameObject().name();
        }
        for (auto* mesh : scenery->GetComponentsInChildren<MeshFilter>(true))
            EXPECT_NE(mesh->sharedMesh(), nullptr) << mesh->gameObject().name();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RoomSceneryTest, ShownRoomsComeAlive) {
    LogCapture log;
    // Only these four roots wake, so the rest of the game cannot add log lines or move anything.
    for (const char* room : {"Bedroom", "Kindergarten", "Office", "Stage"})
        scene.FindByPath(room)->SetActive(true);
    // 300 frames are 5 s of game time, in which the toy must have fired a trigger.
    for (int f = 0; f < 300; ++f)
        scene.Frame(1.0 / 60.0);

    // The floor's speed starts before its tiles, so the tiles move.
    for (auto* tile :
         scene.FindByPath("Stage/Scenery")->GetComponentsInChildren<DanceFloor_RandomColours>())
        EXPECT_GT(tile->speed(), 0.f) << tile->gameObject().name();
    for (const char* room : {"Bedroom", "Office"}) {
        for (auto* sheet : scene.FindByPath(std::string(room) + "/Scenery")
                               ->GetComponentsInChildren<VGUtilsAnimatedTexture>())
            EXPECT_TRUE(sheet->isPlaying()) << sheet->gameObject().name();
    }
    // A flickering light without a light to drive disables itself, so still being enabled shows
    // that it found one.
    for (auto* flicker : scene.FindObjectsOfType<Flickering_Light>())
        EXPECT_TRUE(flicker->enabled()) << flicker->gameObject().name();
    auto* toy = scene.FindByPath("Kindergarten/Scenery/HoppingToy");
    ASSERT_NE(toy, nullptr);
    EXPECT_NE(toy->GetComponent<Animator>()->controller(), nullptr);
    const std::string trick = toy->GetComponent<VGUtilsAnimatorPeriodParam>()->lastTrigger();
    // Any of the three triggers will do, since the test does not fix which one comes last.
    EXPECT_TRUE(trick == "Start1" || trick == "Start2" || trick == "Start3") << trick;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace hh::test
