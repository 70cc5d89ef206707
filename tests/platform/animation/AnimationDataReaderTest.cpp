/*
 * Feeds controller JSON, broken and valid, to the animation loader and checks what comes out. The
 * first test parses strings directly and compares the text of the exception. The second writes
 * files to a scratch folder and loads them through Resources and a scene, so that asset lookup,
 * clip references and the animator's wake-up are tried as one chain. The resource root is shared
 * static state: it is set before the first Load and reset at the end.
 */
#include "platform/animation/AnimationDataReader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/LogCapture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

TEST(AnimationDataReaderTest, BrokenControllersNameWhereAndWhat) {
    struct Case {
        const char* json;
        // Only part of the message, which is why some rows leave out the file name or the start of
        // the JSON path.
        const char* expected;
    };
    // Three rows (the "int" parameter, the falling key times, the late event) also have an empty
    // layer list, an error of its own. Their expected text names the other problem, so parameters
    // and clips must be reported ahead of the layers. Indices in the paths count from 0: the key
    // at 0.5 after the key at 1 is keys[1].
    const Case cases[] = {
        {R"({"layers": [)", "Animation/Broken.json: $.layers[0]: parse error"},
        {R"({"layers": [{"name": "Base", "speed": -1e999}]})",
         "Animation/Broken.json: $.layers[0].speed: number overflow"},
        {R"({"layers": []})",
         "Animation/Broken.json: $.layers: a controller needs at least one layer"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         "$.layers[0].states[0].transitions[0].to: no state 'B' in layer 'Base'"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Nope"}]}]})",
         "$.layers[0].states[0].clip: no clip 'Nope'"},
        {R"({"parameters": [{"name": "On", "type": "bool"}],
             "layers": [{"name": "Base", "states": [{"name": "A", "transitions": [
                 {"to": "A", "conditions": [{"param": "On", "greater": 1}]}]}]}]})",
         "transitions[0].conditions[0]: bool 'On' needs \"equals\""},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "needs conditions or an exit time"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A", "condition": []}]}]}]})",
         "transitions[0].condition: unknown key"},
        {R"({"parameters": [{"name": "S", "type": "int"}], "layers": []})",
         "$.parameters[0].type: expected \"bool\", \"float\" or \"trigger\", got the string "
         "\"int\""},
        {R"({"clips": {"W": {"curves": [{"path": "A", "property": "rotation",
                 "keys": [[1, [0,0,0]], [0.5, [0,0,0]]]}]}}, "layers": []})",
         "$.clips.W.curves[0].keys[1]: key times must increase"},
        {R"({"clips": {"W": {"length": 1, "events": [{"time": 2, "function": "F"}]}}, "layers": []})",
         "event 'F' lies outside the clip"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}]}, {"name": "L", "states": [{"name": "A"}]}]})",
         "$.layers[1].name: a second layer named 'L'"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::FromJson(c.json, "Animation/Broken.json");
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this is a
            // "starts with" test.
            EXPECT_EQ(what.rfind("Animation/Broken.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

TEST(AnimationDataReaderTest, AssetsLoadThroughResourcesAndABrokenFileLeavesTheAnimatorIdle) {
    test::ScratchDir dir;
    std::filesystem::create_directories(dir / "Animation" / "Clips");
    test::WriteBytes(dir / "Animation" / "Clips" / "Wave.json",
                     R"({"length": 2, "loop": true, "curves": [
                         {"path": "", "property": "position", "keys": [[0, [0,0,0]], [2, [0,2,0]]]}]})");
    // The clip is named by its resource path, without extension, and not by an entry in a "clips"
    // section of this file.
    test::WriteBytes(
        dir / "Animation" / "Waver.json",
        R"({"layers": [{"name": "Base", "states": [{"name": "W", "clip": "Animation/Clips/Wave"}]}]})");
    test::WriteBytes(dir / "Animation" / "Broken.json", R"({"layers": [{"name": "Base"}]})");
    Resources::SetRoot(dir.Path());
    LogCapture log;

    auto waver = Resources::Load<AnimatorController>("Animation/Waver");
    // Fatal checks, because the lines below dereference the controller and its clip.
    ASSERT_TRUE(waver);
    ASSERT_TRUE(waver->layers[0].states[0].clip);
    EXPECT_EQ(waver->layers[0].states[0].clip->name, "Wave");
    EXPECT_TRUE(waver->layers[0].states[0].clip->loop);

    // Scene data names the controller asset; the animator loads it when it wakes.
    Scene scene;
    LoadResult r = SceneLoader(scene).LoadSceneText(R"({"objects": [{"name": "Flag",
        "components": [{"type": "Animator", "controller": "Animation/Waver"}]}]})",
                                                    "flag.json");
    ASSERT_TRUE(r.ok) << r.error;
    GameObject& o = *scene.FindByPath("Flag");
    // The same pointer, so the scene's load shares the controller already held here.
    EXPECT_EQ(o.GetComponent<Animator>()->controller(), waver.get());
    for (int i = 0; i < 30; ++i)
        scene.Frame(1.0 / 60);
    // 30 frames of 1/60 s make 0.5 s. The keys go from y = 0 at 0 s to y = 2 at 2 s, which gives
    // 0.5. The empty curve path means the animator's own object.
    EXPECT_NEAR(o.transform().localPosition().y, 0.5f, 1e-3f);

    EXPECT_EQ(Resources::Load<AnimatorController>("Animation/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.json: $.layers[0]: a layer needs at least one state"));
    GameObject& other = scene.CreateObject("Other");
    auto& idle = other.AddComponent<Animator>();
    // A failed load yields null, so null must be accepted here, and setting a parameter or running
    // a frame afterwards must do no harm.
    idle.SetController(nullptr);
    idle.SetBool("Anything", true);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(idle.layerCount(), 0);
    Resources::SetRoot({});
}

}  // namespace
}  // namespace hh
