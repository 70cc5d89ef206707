// A whole hide-and-seek level of the real game scene, headless, played by the bot: the cost
// of one frame of game logic, physics and navigation (mean, 99th percentile and worst, in
// wall and thread CPU time), and the time from start to the first
// home-screen frame. x_real_time is how many times faster than the game clock a headless run
// goes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/BotPlayer.h"
#include "app/SessionRecord.h"
#include "app/SessionReplay.h"
#include "bench/FrameMeter.h"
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

void ReportFrames(benchmark::State& state, const std::vector<hh::bench::FrameMeter::Frame>& frames,
                  const std::vector<double>& times) {
    std::vector<double> wall, cpu;
    double total = 0;
    for (const auto& f : frames) {
        wall.push_back(f.wallSeconds);
        cpu.push_back(f.cpuSeconds);
        total += f.wallSeconds;
    }
    if (frames.empty())
        return;
    const double mean = total / static_cast<double>(frames.size());
    const size_t worstWall =
        static_cast<size_t>(std::max_element(wall.begin(), wall.end()) - wall.begin());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["p99_ms"] = hh::bench::Percentile(wall, 0.99) * 1e3;
    state.counters["worst_ms"] = wall[worstWall] * 1e3;
    // The CPU time of that same frame: far below its wall time, the thread was waiting.
    state.counters["worst_ms_cpu"] = cpu[worstWall] * 1e3;
    state.counters["p99_cpu_ms"] = hh::bench::Percentile(cpu, 0.99) * 1e3;
    state.counters["worst_cpu_ms"] = hh::bench::Percentile(cpu, 1.0) * 1e3;
    state.counters["x_real_time"] = mean > 0 ? hh::bench::kFrameDelta / mean : 0.0;
    // The five frames that took the most CPU time, by game time.
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const size_t shown = std::min<size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                      [&](size_t a, size_t b) { return cpu[a] > cpu[b]; });
    std::string label = "most CPU at";
    for (size_t k = 0; k < shown; ++k) {
        char part[48];
        std::snprintf(part, sizeof(part), " %.2fs (%.3f ms)", times[order[k]], cpu[order[k]] * 1e3);
        label += part;
    }
    state.SetLabel(label);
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

// Beside wall times, the thread's CPU time of each frame tells real work (a frame that builds
// or loads something) from a frame the machine was busy elsewhere: the label names the game
// times of the frames that took the most.
void BM_HideAndSeekLevelFrame(benchmark::State& state) {
    std::vector<hh::bench::FrameMeter::Frame> frames;
    std::vector<double> times;  // game time of each frame
    for (auto _ : state) {
        hh::bench::GameRun run = StartGame();
        hh::bench::FrameMeter meter;
        times.clear();
        // Until the bot has collected the first result.
        while (run.bot->levelsCompleted() < 1 && run.scene->clock().time < 400.0) {
            run.publisher->ReleaseAnswers();
            times.push_back(run.scene->clock().time + hh::bench::kFrameDelta);
            meter.Begin();
            run.scene->Frame(hh::bench::kFrameDelta);
            meter.End();
        }
        frames = meter.frames();
        double total = 0;
        for (const auto& f : frames)
            total += f.wallSeconds;
        state.SetIterationTime(total);
    }
    ReportFrames(state, frames, times);
}
BENCHMARK(BM_HideAndSeekLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A recorded session replayed headless from its file to its check (tests/replays/: three
// levels with a race, a revive and a shop visit): x_real_time is its game time over the wall
// time of the whole replay, start included.
void BM_ReplaySession(benchmark::State& state) {
    hh::CommandLine options;
    options.replayPath = HH_REPLAYS_DIR "/race_revive.rec";
    std::string error;
    std::optional<hh::SessionRecord> record = hh::SessionRecord::Load(options.replayPath, error);
    if (!record) {
        state.SkipWithError(error.c_str());
        return;
    }
    double gameSeconds = 0;
    for (const hh::SessionRecord::Frame& f : record->frames)
        gameSeconds += f.dt;
    double wall = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (hh::SessionReplay::Run(options) != 0) {
            state.SkipWithError("the replay did not match its recording");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
    }
    state.counters["x_real_time"] = gameSeconds * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_ReplaySession)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
