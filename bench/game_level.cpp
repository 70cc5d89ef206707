// A whole hide-and-seek level of the real game scene, headless, played by the bot: the cost
// of one frame of game logic, physics and navigation (mean and worst), and the time from
// start to the first home-screen frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/BotPlayer.h"
#include "app/EngineHooks.h"
#include "core/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;

struct Run {
    std::unique_ptr<hh::Scene> scene;
    hh::Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
    hh::BotPlayer* bot = nullptr;
};

// Everything the app does before the first frame, then that frame.
Run StartGame() {
    hh::Debug::SetConsole(false);
    hh::Random::InitState(7);
    hh::PlayerPrefs::SetStore(std::make_unique<hh::MemoryKeyValueStore>());
    hh::Audio::UseNullBackend();
    auto publisher = std::make_unique<hh::Varno::VRNNativeInterfaceSimulated>(
        hh::Varno::VRNNativeInterfaceSimulated::Settings{.threaded = false});
    Run run;
    run.publisher = publisher.get();
    hh::Varno::VRNNativeInterface::SetInstance(std::move(publisher));
    hh::EngineHooks::Install();
    run.scene = std::make_unique<hh::Scene>();
    hh::SceneLoader loader(*run.scene);
    hh::LoadResult result = loader.LoadScene("scenes/game.json");
    if (!result.ok)
        throw std::runtime_error(result.error);
    hh::NavMesh::Build(*run.scene);
    run.bot = &run.scene->AddSystem<hh::BotPlayer>(hh::BotPlayer::Settings{.seed = 8});
    run.scene->Frame(kDt);
    return run;
}

void StopGame(Run& run) {
    run.scene.reset();
    hh::Varno::VRNNativeInterface::SetInstance(nullptr);
    hh::PlayerPrefs::SetStore(nullptr);
}

void BM_StartToHomeScreen(benchmark::State& state) {
    for (auto _ : state) {
        auto begin = Clock::now();
        Run run = StartGame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        benchmark::DoNotOptimize(run.scene.get());
        StopGame(run);
    }
}
BENCHMARK(BM_StartToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HideAndSeekLevelFrame(benchmark::State& state) {
    double mean = 0, worst = 0;
    long frames = 0;
    for (auto _ : state) {
        Run run = StartGame();
        double total = 0;
        // Until the bot has collected the first result.
        while (run.bot->levelsCompleted() < 1 && run.scene->clock().time < 400.0) {
            run.publisher->ReleaseAnswers();
            auto begin = Clock::now();
            run.scene->Frame(kDt);
            double t = std::chrono::duration<double>(Clock::now() - begin).count();
            total += t;
            worst = std::max(worst, t);
            ++frames;
        }
        state.SetIterationTime(total);
        mean = total / std::max(frames, 1L);
        StopGame(run);
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
}
BENCHMARK(BM_HideAndSeekLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
