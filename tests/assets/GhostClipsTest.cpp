// The ghost's own animation clips drive its grabs: on the search layer the left hand takes the
// prop and eats it or throws it behind, on the hunter's layer the right hand, and all of it
// happens before the round controller ends the grab (2.0 s searching, 1.8 s hunting).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/SoundManager.h"
#include "hideandseek/BossMode.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

// Steps a scene by hand at sixty frames a second and watches which transform the prop hangs from,
// so the moments of grab and release come from the running clips. The fixture supplies the sound
// objects and a prefab loader. The parameterised test starts a grab on each ghost skin, times it,
// then ends it itself in the round controller's place. The last test drives the animator directly
// through a bool and needs no grab.
constexpr double kFrame = 1.0 / 60.0;

// The mode picks the animator layer, and occupied picks the outcome: a prop with a hider inside is
// eaten, an empty one is thrown.
struct GrabCase {
    const char* name;
    BossMode mode;
    bool occupied;
    // Path below the ghost's Model child, so ArmL/HandL is looked up as Model/ArmL/HandL.
    const char* hand;
    double grabEnds;  // when the round controller calls OnGhostGrabTargetFinish
};

class GhostClipsTest : public testing::TestWithParam<GrabCase> {
protected:
    // Runs for the plain test at the end too, which has no parameter, so GetParam must not be
    // called here.
    void SetUp() override {
        UseShippedAssets();
        Audio::UseNullBackend();
        // A fixed seed makes random draws repeat from run to run.
        Random::InitState(7);
        // The eat handlers play sounds and stop the music.
        GameObject& sounds = scene.CreateObject("Sounds");
        auto& manager = sounds.AddComponent<SoundManager>();
        manager.audioSource =
            &scene.CreateObject("Effects", &sounds.transform()).AddComponent<AudioSource>();
        manager.bgmAudioSource =
            &scene.CreateObject("Music", &sounds.transform()).AddComponent<AudioSource>();
        manager.raceAudioSource =
            &scene.CreateObject("Race", &sounds.transform()).AddComponent<AudioSource>();
        manager.VoiceOnBtn = &scene.CreateObject("VoiceOn");
        manager.VoiceOffBtn = &scene.CreateObject("VoiceOff");
    }

    // Throws on a failed load because gtest's ASSERT macros cannot be used in a function that
    // returns a value; gtest reports the exception as a failure.
    GameObject& Place(const std::string& prefab) {
        LoadResult r = SceneLoader(scene).LoadPrefab(prefab);
        if (!r.ok)
            throw std::runtime_error(r.error);
        return *r.roots.front();
    }

    Scene scene;
};

TEST_P(GhostClipsTest, HandTakesThePropAndLetsGoBeforeTheGrabEnds) {
    const GrabCase& c = GetParam();
    for (int skin = 0; skin < 4; ++skin) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        GameObject& ghostObject = Place("prefabs/ghosts/Ghost" + std::to_string(skin) + ".json");
        GameObject& prop = Place("prefabs/props/Box.json");
        prop.transform().SetPosition({0.f, 0.f, 1.2f});
        GameObject* hider =
            c.occupied ? &Place("prefabs/characters/Character_Green.json") : nullptr;
        scene.Frame(kFrame);

        auto& ghost = *ghostObject.GetComponent<GameBoss>();
        auto& hide = *prop.GetComponent<HideObject>();
        if (hider != nullptr)
            hide.SetCharacter(hider->GetComponent<GameCharacter>());
        const Transform* hand = ghostObject.transform().Find(std::string("Model/") + c.hand);
        ASSERT_NE(hand, nullptr);

        ghost.ChangeAnimtorControlLayer(c.mode);
        ghost.SetGrabedTarget(&prop);
        ghost.OnGhostGrabTarget();
        // Empty means it has not happened, which a plain 0 could not tell from a grab in the first
        // frame.
        std::optional<double> grabbed, released;
        // t is the time before the frame is run, so an event is stamped one frame early. Searching
        // gets about 120 frames, hunting about 108.
        for (double t = 0; t < c.grabEnds; t += kFrame) {
            scene.Frame(kFrame);
            const bool inHand = prop.transform().parent() == hand;
            if (inHand && !grabbed)
                grabbed = t;
            // Needs an earlier grab, since the prop is also out of the hand before it is taken.
            // Only the first release is kept.
            if (grabbed && !released && !inHand)
                released = t;
        }
        // These two must stop the test on failure, because the optionals are dereferenced below.
        ASSERT_TRUE(grabbed) << "the prop never reached the hand";
        ASSERT_TRUE(released) << "the prop was still held when the grab ended";
        EXPECT_GT(*grabbed, 0.2);              // the hand reaches out first
        // Taken at 0.5 and let go at 0.9 gives 0.4, which passes.
        EXPECT_GT(*released - *grabbed, 0.3);  // and holds it a moment

        if (c.occupied) {
            EXPECT_FALSE(prop.activeSelf());
            EXPECT_TRUE(hider->GetComponent<GameCharacter>()->m_IsEaten);
        } else {
            EXPECT_TRUE(prop.activeSelf());
            // A thrown prop must be left to the physics, which does not move a kinematic body.
            EXPECT_FALSE(prop.GetComponent<Rigidbody>()->isKinematic());
        }

        // The layer goes back to rest once the controller ends the grab.
        ghost.OnGhostGrabTargetFinish();
        auto& animator = *ghostObject.GetComponent<Animator>();
        const int layer =
            animator.GetLayerIndex(c.mode == BossMode::Hide ? "HideLayer" : "SeekLayer");
        // Thirty frames give the layer half a second to reach its rest state.
        for (int i = 0; i < 30; ++i)
            scene.Frame(kFrame);
        EXPECT_TRUE(animator.IsInState(layer, "Empty"));

        // All four skins share one scene, so each round removes its objects before the next is
        // placed.
        scene.Destroy(ghostObject);
        scene.Destroy(prop);
        if (hider != nullptr)
            scene.Destroy(*hider);
        scene.Frame(kFrame);
    }
}

// Both modes, each with and without a hider. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Grabs, GhostClipsTest,
    testing::Values(GrabCase{"SearchEats", BossMode::Hide, true, "ArmL/HandL", 2.0},
                    GrabCase{"SearchThrows", BossMode::Hide, false, "ArmL/HandL", 2.0},
                    GrabCase{"HunterEats", BossMode::Seek, true, "ArmR/HandR", 1.8},
                    GrabCase{"HunterThrows", BossMode::Seek, false, "ArmR/HandR", 1.8}),
    [](const testing::TestParamInfo<GrabCase>& info) { return std::string(info.param.name); });

// The search layer shows the look-around only while the ghost stands still.
TEST_F(GhostClipsTest, LooksAroundWhileStandingStill) {
    GameObject& ghostObject = Place("prefabs/ghosts/Ghost0.json");
    scene.Frame(kFrame);
    auto& animator = *ghostObject.GetComponent<Animator>();
    const int hideLayer = animator.GetLayerIndex("HideLayer");
    ASSERT_GE(hideLayer, 0);
    ASSERT_GE(animator.GetLayerIndex("SeekLayer"), 0);
    animator.SetBool("LookAround", true);
    for (int i = 0; i < 30; ++i)
        scene.Frame(kFrame);
    EXPECT_TRUE(animator.IsInState(hideLayer, "LookAround"));
    animator.SetBool("LookAround", false);
    for (int i = 0; i < 30; ++i)
        scene.Frame(kFrame);
    EXPECT_TRUE(animator.IsInState(hideLayer, "Empty"));
}

}  // namespace
}  // namespace hh
