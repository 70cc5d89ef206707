// One frame of a shown vision cone (91 rays) in a furnished room of 44 boxes, a third of them
// on the vision-blocking layer, with two racers in view. Scan: a full scan every frame (up
// to two rays per direction) plus the mesh rebuild; Open: the fan between scans (following
// and the mesh rebuild only); Hidden: the same frame without the cone, for reference.

#include <benchmark/benchmark.h>

#include <random>

#include "hideandseek/FieldOfView.h"
#include "hideandseek/IFieldOfViewListener.h"
#include "hideandseek/IFieldOfViewTarget.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Scene.h"

namespace {

using namespace hh;

class BenchRacer : public Component, public IFieldOfViewTarget {};
class BenchGhost : public Component, public IFieldOfViewListener {
public:
    int seen = 0;
    void SetTargetCharacter(IFieldOfViewTarget&) override { ++seen; }
};

GameObject& AddBox(Scene& scene, glm::vec3 position, glm::vec3 size, int layer) {
    GameObject& object = scene.CreateObject("Box");
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
    return object;
}

FieldOfView& BuildScene(Scene& scene, float scanPeriod) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-9.f, 9.f), size(0.4f, 2.f);
    for (int i = 0; i < 44; ++i) {
        glm::vec3 s{size(random), size(random), size(random)};
        AddBox(scene, {place(random), s.y * 0.5f, place(random)}, s, i % 3 == 0 ? 8 : 7);
    }
    AddBox(scene, {-4, 1, 9}, glm::vec3(1.f), 9).AddComponent<BenchRacer>();
    AddBox(scene, {5, 1, 6}, glm::vec3(1.f), 9).AddComponent<BenchRacer>();

    Transform& marker = scene.CreateObject("Marker").transform();
    auto& ghost = scene.CreateObject("Ghost").AddComponent<BenchGhost>();
    GameObject& object = scene.CreateInactiveObject("Cone");
    object.transform().SetPosition({0, 1, -8});
    marker.SetPosition({0, 0, -8});
    auto& cone = object.AddComponent<FieldOfView>();
    cone.IntervalTime = scanPeriod;
    cone.ShadowMeshFilter = scene.CreateObject("Shadow").AddComponent<MeshFilter>();
    cone.target = marker;
    cone.BossComp = ghost;
    object.SetActive(true);
    cone.ShowField(true, 0.f);
    return cone;
}

enum class Mode { Hidden, Scanning, Open };

void RunFrames(benchmark::State& state, Mode mode) {
    Debug::SetConsole(false);
    Scene scene;
    FieldOfView& cone = BuildScene(scene, 0.f);
    for (int i = 0; i < 10; ++i)
        scene.Frame(1.0 / 60.0);
    if (mode == Mode::Open)
        cone.IntervalTime = 1e9f;  // the fan of the last scan, redrawn every frame
    if (mode == Mode::Hidden)
        cone.ShowField(false, 0.f);
    for (auto _ : state)
        scene.Frame(1.0 / 60.0);
}

// The same scene with the cone hidden: what the frame costs without it.
void BM_ConeHidden(benchmark::State& state) {
    RunFrames(state, Mode::Hidden);
}
void BM_ConeScanEveryFrame(benchmark::State& state) {
    RunFrames(state, Mode::Scanning);
}
void BM_ConeOpenBetweenScans(benchmark::State& state) {
    RunFrames(state, Mode::Open);
}

BENCHMARK(BM_ConeHidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConeScanEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConeOpenBetweenScans)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
