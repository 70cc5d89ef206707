/*
 * Puts the services a test shares with the engine (random numbers, preferences, audio, event log,
 * publisher SDK) into a repeatable state and takes them down again. Start loads the scene; Tap,
 * PressKey and SettleAds then inject input or release answers and step frames through Run. Saved
 * values and the screen size belong between SetUp and Start, so that the scene's first frame
 * already sees them.
 */
#include "GameSceneFixture.h"

#include "app/EngineHooks.h"
#include "platform/audio/Audio.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/log/EventLog.h"
#include "platform/navigation/NavMesh.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/ui/RectTransform.h"
#include "sdk/facade/VRNSDKCallback.h"

namespace hh::test {

void GameSceneFixture::SetUp() {
    Random::InitState(7);
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
    Audio::UseNullBackend();
    EventLog::StartRecording();
    Varno::VRNSDKCallback::ClearAll();
    auto simulated = std::make_unique<Varno::VRNNativeInterfaceSimulated>(
        Varno::VRNNativeInterfaceSimulated::Settings{.threaded = false});
    // Taken before the move empties the unique_ptr; not to be used once TearDown has replaced the
    // instance.
    publisher = simulated.get();
    Varno::VRNNativeInterface::SetInstance(std::move(simulated));
    EngineHooks::Install();
}

void GameSceneFixture::TearDown() {
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The scene goes first, while the SDK instance and the preferences are still in place.
    scene.reset();
    Varno::VRNNativeInterface::SetInstance(nullptr);
    Varno::VRNSDKCallback::ClearAll();
    EventLog::StopRecording();
    PlayerPrefs::SetStore(nullptr);
}

void GameSceneFixture::Start() {
    scene = std::make_unique<Scene>();
    LoadResult result = SceneLoader(*scene).LoadScene("scenes/game.json");
    ASSERT_TRUE(result.ok) << result.error;
    NavMesh::Build(*scene);
    Run(1);
}

void GameSceneFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        scene->Frame(1.0 / 60.0);
}

void GameSceneFixture::SettleAds() {
    // Five rounds, since handling one answer may ask for another.
    for (int i = 0; i < 5; ++i) {
        publisher->ReleaseAnswers();
        Run(1);
    }
}

void GameSceneFixture::Tap(const std::string& path) {
    auto* rect = Find(path).GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    glm::vec2 at = rect->ScreenRect().center();
    Input::InjectPointerDown(1, at);
    Input::InjectPointerUp(1, at);
    Run(2);
}

void GameSceneFixture::PressKey(KeyCode key) {
    Input::InjectKey(key, true);
    Run(1);
    Input::InjectKey(key, false);
    Run(1);
}

// Throws instead of returning null, so Shown on a mistyped path fails the test rather than
// reporting "hidden".
GameObject& GameSceneFixture::Find(const std::string& path) {
    GameObject* o = scene->FindByPath(path);
    if (o == nullptr)
        throw std::runtime_error("no object at " + path);
    return *o;
}

bool GameSceneFixture::Shown(const std::string& path) {
    return Find(path).activeInHierarchy();
}

std::vector<std::string> GameSceneFixture::Events() {
    std::vector<std::string> out;
    for (const std::string& line : EventLog::Recorded())
        out.push_back(line.substr(line.find(' ') + 1));
    return out;
}

}  // namespace hh::test
