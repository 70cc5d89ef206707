// The vision cone's ray fan (91 rays, -45 to +45 degrees, 30 units, one layer) in a furnished
// room of 50 box colliders. per_ray is the time of one ray; the whole fan is the iteration.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace {

using namespace hh;

constexpr int kRays = 91;
constexpr float kLength = 30.f;

void AddBox(Scene& scene, Transform& room, glm::vec3 position, glm::vec3 size, int layer) {
    GameObject& object = scene.CreateObject("Box", &room);
    object.SetLayer(layer);
    object.transform().SetLocalPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
}

// A 20 x 4 x 20 room: floor, ceiling, four walls and 44 pieces of furniture, a third of
// them blocking the cone's view.
void BuildRoom(Scene& scene) {
    Transform& room = scene.CreateObject("Room").transform();
    int wall = LayerMask::NameToLayer("Default");
    AddBox(scene, room, {0, -0.5f, 0}, {20, 1, 20}, LayerMask::NameToLayer("Ground"));
    AddBox(scene, room, {0, 4.5f, 0}, {20, 1, 20}, wall);
    AddBox(scene, room, {-10.5f, 2, 0}, {1, 4, 20}, wall);
    AddBox(scene, room, {10.5f, 2, 0}, {1, 4, 20}, wall);
    AddBox(scene, room, {0, 2, -10.5f}, {20, 4, 1}, wall);
    AddBox(scene, room, {0, 2, 10.5f}, {20, 4, 1}, wall);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-9.f, 9.f), size(0.4f, 2.f);
    int layers[] = {LayerMask::NameToLayer("HideObject"), LayerMask::NameToLayer("VisionBlocker"),
                    LayerMask::NameToLayer("Obstacle")};
    for (int i = 0; i < 44; ++i) {
        glm::vec3 s{size(random), size(random), size(random)};
        AddBox(scene, room, {place(random), s.y * 0.5f, place(random)}, s, layers[i % 3]);
    }
}

// One fan from the room's middle, facing +z, as the cone casts it.
int CastFan(int layerMask) {
    int hits = 0;
    glm::vec3 origin{0, 1, -8};
    for (int i = 0; i < kRays; ++i) {
        float theta = (static_cast<float>(i) - 45.f) * 0.017453292f;
        RaycastHit hit;
        if (Physics::Raycast(Ray(origin, {std::sin(theta), 0, std::cos(theta)}), hit, kLength,
                             layerMask))
            ++hits;
    }
    return hits;
}

void Run(benchmark::State& state, bool newPhaseEachFan) {
    Debug::SetConsole(false);
    Scene scene;
    BuildRoom(scene);
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    for (int i = 0; i < 30; ++i)
        scene.Frame(1.0 / 60.0);  // a few fixed steps let the broadphase tree settle
    int mask = LayerMask::GetMask({"VisionBlocker"});
    int hits = 0;
    for (auto _ : state) {
        if (newPhaseEachFan)
            world.OnPhase(FramePhase::Tweens, scene);  // the first fan of a phase syncs all
        hits = CastFan(mask);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.counters["per_ray"] = benchmark::Counter(
        kRays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Fan91_SamePhase(benchmark::State& state) {
    Run(state, false);
}
void BM_Fan91_NewPhase(benchmark::State& state) {
    Run(state, true);
}

BENCHMARK(BM_Fan91_SamePhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fan91_NewPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
