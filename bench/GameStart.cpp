/*
 * Starts the game without a window and steps it at a fixed rate. LoadGame installs the
 * process-wide services first, then loads the scene, so two runs should not be alive at once.
 * StepFrame and StepUntil drive the returned run, and its destructor takes the scene and services
 * down again.
 */
#include "bench/GameStart.h"

#include <stdexcept>

#include "app/BotPlayer.h"
#include "app/EngineHooks.h"
#include "app/GameAssets.h"
#include "app/LoadWorkers.h"
#include "platform/audio/Audio.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"

namespace hh::bench {
namespace {

constexpr const char* kScene = "scenes/game.json";
constexpr unsigned kLoadWorkers = 4;  // as GameApp

}  // namespace

GameRun::GameRun() = default;
GameRun::GameRun(GameRun&&) noexcept = default;

GameRun::~GameRun() {
    // A moved-from run has no scene, so its end leaves the services to the new owner.
    if (!scene)
        return;
    // The scene goes first, while the publisher and the prefs store are still installed for its
    // teardown.
    scene.reset();
    Varno::VRNNativeInterface::SetInstance(nullptr);
    PlayerPrefs::SetStore(nullptr);
}

GameRun LoadGame(const GameStartSettings& settings) {
    Debug::SetConsole(false);
    Random::InitState(static_cast<int>(settings.seed));
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
    if (settings.levelId != 1)
        PlayerPrefs::SetInt("LevelId", settings.levelId);
    Audio::UseNullBackend();
    auto publisher = std::make_unique<Varno::VRNNativeInterfaceSimulated>(
        Varno::VRNNativeInterfaceSimulated::Settings{.threaded = false});
    GameRun run;
    // Taken before ownership moves on; the pointer holds until the destructor replaces the
    // instance.
    run.publisher = publisher.get();
    Varno::VRNNativeInterface::SetInstance(std::move(publisher));
    EngineHooks::Install();
    // As the app: the asset folders load on workers while the scene loads.
    LoadWorkers workers(kLoadWorkers);
    GameAssets::PostLoadAll(workers);
    run.scene = std::make_unique<Scene>();
    SceneLoader loader(*run.scene);
    LoadResult result = loader.LoadScene(kScene);
    if (!result.ok)
        throw std::runtime_error(result.error);
    // No asset load is left running into the first frames.
    workers.Wait();
    NavMesh::Build(*run.scene, NavMesh::BakedFileFor(kScene, Resources::Root()));
    if (settings.bot)
        run.bot = &run.scene->AddSystem<BotPlayer>(BotPlayer::Settings{.seed = settings.seed + 1});
    return run;
}

void StepFrame(GameRun& run) {
    run.publisher->ReleaseAnswers();
    run.scene->Frame(kFrameDelta);
}

bool StepUntil(GameRun& run, const std::function<bool()>& done, double capSeconds) {
    while (!done()) {
        // Tested before the step, so the clock can end up to one frame past the cap.
        if (run.scene->clock().time > capSeconds)
            return false;
        StepFrame(run);
    }
    return true;
}

}  // namespace hh::bench
