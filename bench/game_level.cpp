// A whole hide-and-seek level of the real game scene, headless, played by the bot: the cost
// of one frame of game logic, physics and navigation (mean and worst), and the time from
// start to the first home-screen frame. x_real_time is how many times faster than the game
// clock a headless run goes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/BotPlayer.h"
#include "bench/GameStart.h"
#include "platform/scene/Scene.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"

namespace {

using Clock = std::chrono::steady_clock;

// Everything the app does before the first frame, then that frame.
hh::bench::GameRun StartGame() {
    hh::bench::GameRun run = hh::bench::LoadGame();
    run.scene->Frame(hh::bench::kFrameDelta);
    return run;
}

void BM_StartToHomeScreen(benchmark::State& state) {
    for (auto _ : state) {
        auto begin = Clock::now();
        hh::bench::GameRun run = StartGame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        benchmark::DoNotOptimize(run.scene.get());
    }
}
BENCHMARK(BM_StartToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HideAndSeekLevelFrame(benchmark::State& state) {
    double mean = 0, worst = 0;
    long frames = 0;
    for (auto _ : state) {
        hh::bench::GameRun run = StartGame();
        double total = 0;
        // Until the bot has collected the first result.
        while (run.bot->levelsCompleted() < 1 && run.scene->clock().time < 400.0) {
            run.publisher->ReleaseAnswers();
            auto begin = Clock::now();
            run.scene->Frame(hh::bench::kFrameDelta);
            double t = std::chrono::duration<double>(Clock::now() - begin).count();
            total += t;
            worst = std::max(worst, t);
            ++frames;
        }
        state.SetIterationTime(total);
        mean = total / std::max(frames, 1L);
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["x_real_time"] = mean > 0 ? hh::bench::kFrameDelta / mean : 0.0;
}
BENCHMARK(BM_HideAndSeekLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
