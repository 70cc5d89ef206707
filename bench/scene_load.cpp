// Scene loading against scene size: N root objects, each with a transform and a child, loaded
// from text into a fresh scene. Time per iteration is one whole load; the time per object
// should stay flat as N grows (State.counters "per_object").

#include <benchmark/benchmark.h>

#include <string>

#include "platform/data/SceneLoader.h"
#include "platform/log/Debug.h"
#include "platform/scene/Scene.h"

namespace {

using namespace hh;

std::string RootObjects(int count) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ",";
        text += R"({"name": "Prop)" + std::to_string(i) +
                R"(", "transform": {"position": [1, 0, 2], "rotation": [0, 90, 0]},)"
                R"( "children": [{"name": "Mesh"}]})";
    }
    return text + "]}";
}

void BM_LoadRootObjects(benchmark::State& state) {
    Debug::SetConsole(false);
    const int count = static_cast<int>(state.range(0));
    const std::string text = RootObjects(count);
    LoadOptions options{"/nonexistent-assets", {"Default"}};
    for (auto _ : state) {
        Scene scene;
        LoadResult r = SceneLoader(scene, options).LoadSceneText(text, "bench.json");
        if (!r.ok)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.roots.data());
    }
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LoadRootObjects)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
