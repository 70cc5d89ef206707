// Navigation costs: building the mesh of one furnished 10 x 10 m room and of a 20 x 150 m race
// course, one path request in each, and one frame of 8 agents walking in the room. Google
// Benchmark's time per iteration is the time per operation.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

using namespace hh;

void AddBox(Scene& scene, glm::vec3 center, glm::vec3 size, NavMeshSourceKind kind) {
    GameObject& object = scene.CreateObject("Box");
    object.transform().SetPosition(center);
    object.transform().SetLocalScale(size);
    object.AddComponent<NavMeshSource>().kind = kind;
}

void AddFloor(Scene& scene, float x0, float x1, float z0, float z1) {
    AddBox(scene, {(x0 + x1) / 2, -0.05f, (z0 + z1) / 2}, {x1 - x0, 0.1f, z1 - z0},
           NavMeshSourceKind::Walkable);
}

void AddLink(Scene& scene, glm::vec3 start, glm::vec3 end) {
    GameObject& object = scene.CreateObject("Pad");
    GameObject& landing = scene.CreateObject("Landing", &object.transform());
    object.transform().SetPosition(start);
    landing.transform().SetPosition(end);
    OffMeshLink& link = object.AddComponent<OffMeshLink>();
    link.startTransform = &object.transform();
    link.endTransform = &landing.transform();
}

void AddBox(Scene& scene, glm::vec3 origin, glm::vec3 center, glm::vec3 size,
            NavMeshSourceKind kind) {
    AddBox(scene, origin + center, size, kind);
}

// Floor, four walls and 16 pieces of furniture: beds, a wardrobe, tables, chairs, a sofa.
void FurnishedRoom(Scene& scene, glm::vec3 at = glm::vec3(0.f)) {
    constexpr auto kObstacle = NavMeshSourceKind::Obstacle;
    AddFloor(scene, at.x - 5, at.x + 5, at.z - 5, at.z + 5);
    AddBox(scene, at, {0, 1.5f, -5.1f}, {10.4f, 3, 0.2f}, kObstacle);
    AddBox(scene, at, {0, 1.5f, 5.1f}, {10.4f, 3, 0.2f}, kObstacle);
    AddBox(scene, at, {-5.1f, 1.5f, 0}, {0.2f, 3, 10.4f}, kObstacle);
    AddBox(scene, at, {5.1f, 1.5f, 0}, {0.2f, 3, 10.4f}, kObstacle);
    const struct {
        glm::vec3 center, size;
    } furniture[] = {
        {{-3.5f, 0.3f, -3.5f}, {2.0f, 0.6f, 1.6f}}, {{3.5f, 0.3f, -3.5f}, {2.0f, 0.6f, 1.6f}},
        {{-4.4f, 1.1f, 2.0f}, {1.2f, 2.2f, 0.6f}},  {{0.f, 0.4f, 0.f}, {1.6f, 0.8f, 1.0f}},
        {{-1.2f, 0.45f, 0.f}, {0.5f, 0.9f, 0.5f}},  {{1.2f, 0.45f, 0.f}, {0.5f, 0.9f, 0.5f}},
        {{0.f, 0.45f, 1.0f}, {0.5f, 0.9f, 0.5f}},   {{0.f, 0.45f, -1.0f}, {0.5f, 0.9f, 0.5f}},
        {{3.0f, 0.4f, 3.8f}, {2.4f, 0.8f, 0.9f}},   {{3.0f, 0.25f, 2.4f}, {1.0f, 0.5f, 0.6f}},
        {{-2.0f, 0.5f, 4.5f}, {1.4f, 1.0f, 0.5f}},  {{4.5f, 0.6f, 0.f}, {0.6f, 1.2f, 1.4f}},
        {{-4.5f, 0.4f, -1.0f}, {0.6f, 0.8f, 0.6f}}, {{1.5f, 0.5f, -4.4f}, {1.0f, 1.0f, 0.6f}},
        {{-1.5f, 0.2f, -2.0f}, {0.8f, 0.4f, 0.8f}}, {{2.0f, 0.8f, -1.5f}, {0.4f, 1.6f, 0.4f}},
    };
    for (const auto& f : furniture)
        AddBox(scene, at, f.center, f.size, kObstacle);
}

// A 20 x 150 course in three stretches joined by jump pads over 2 m gaps, with walls along
// its sides and 45 obstacles to hide behind.
void RaceCourse(Scene& scene, float atX = 0.f) {
    constexpr auto kObstacle = NavMeshSourceKind::Obstacle;
    AddFloor(scene, atX - 10, atX + 10, 0, 48);
    AddFloor(scene, atX - 10, atX + 10, 50, 98);
    AddFloor(scene, atX - 10, atX + 10, 100, 150);
    AddLink(scene, {atX, 0, 47}, {atX, 0, 51});
    AddLink(scene, {atX, 0, 97}, {atX, 0, 101});
    AddBox(scene, {atX - 10.1f, 1, 75}, {0.2f, 2, 150}, kObstacle);
    AddBox(scene, {atX + 10.1f, 1, 75}, {0.2f, 2, 150}, kObstacle);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-8.f, 8.f), z(3.f, 145.f), w(0.6f, 2.5f);
    for (int i = 0; i < 45; ++i) {
        const float height = i % 3 == 0 ? 2.5f : 1.2f;
        AddBox(scene, {atX + x(random), height / 2, z(random)}, {w(random), height, w(random)},
               kObstacle);
    }
}

NavMesh& Build(Scene& scene) {
    NavMesh& nav = scene.System<NavMesh>();
    nav.SetSettings(NavMeshSettings{});
    nav.Rebuild();
    return nav;
}

void BM_BuildRoom(benchmark::State& state) {
    Scene scene;
    FurnishedRoom(scene);
    NavMesh& nav = Build(scene);
    for (auto _ : state)
        nav.Rebuild();
    state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_BuildRoom)->Unit(benchmark::kMillisecond);

void BM_BuildCourse(benchmark::State& state) {
    Scene scene;
    RaceCourse(scene);
    NavMesh& nav = Build(scene);
    for (auto _ : state)
        nav.Rebuild();
    state.counters["polygons"] = nav.polygonCount();
    state.counters["tiles"] = nav.tileCount();
}
BENCHMARK(BM_BuildCourse)->Unit(benchmark::kMillisecond);

// The whole game: four rooms side by side and the course 60 m away, as one mesh.
void BM_BuildGameScene(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 4; ++i)
        FurnishedRoom(scene, {i * 14.f, 0, 0});
    RaceCourse(scene, 100.f);
    NavMesh& nav = Build(scene);
    for (auto _ : state)
        nav.Rebuild();
    state.counters["polygons"] = nav.polygonCount();
    state.counters["tiles"] = nav.tileCount();
}
BENCHMARK(BM_BuildGameScene)->Unit(benchmark::kMillisecond);

// A jump pad shifts its landing spot; the next update makes the link's tile again.
void BM_MoveLinkEnd(benchmark::State& state) {
    Scene scene;
    RaceCourse(scene);
    NavMesh& nav = Build(scene);
    Transform& landing = *scene.FindObjectOfType<OffMeshLink>()->endTransform;
    float shift = 0.5f;
    for (auto _ : state) {
        shift = -shift;
        landing.SetPosition(landing.position() + glm::vec3(0, 0, shift));
        nav.OnPhase(FramePhase::Tweens, scene);
    }
}
BENCHMARK(BM_MoveLinkEnd)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossRoom(benchmark::State& state) {
    Scene scene;
    FurnishedRoom(scene);
    NavMesh& nav = Build(scene);
    std::vector<glm::vec3> corners;
    corners.reserve(64);
    for (auto _ : state)
        benchmark::DoNotOptimize(nav.CalculatePath({-4.3f, 0, -2.2f}, {4.2f, 0, 4.3f}, corners));
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathAcrossRoom)->Unit(benchmark::kMicrosecond);

void BM_PathAlongCourse(benchmark::State& state) {
    Scene scene;
    RaceCourse(scene);
    NavMesh& nav = Build(scene);
    std::vector<glm::vec3> corners;
    corners.reserve(64);
    for (auto _ : state)
        benchmark::DoNotOptimize(nav.CalculatePath({0, 0, 1}, {0, 0, 149}, corners));
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathAlongCourse)->Unit(benchmark::kMicrosecond);

// Eight agents cross the room back and forth; each iteration is one frame of their update.
void BM_EightAgentsFrame(benchmark::State& state) {
    Scene scene;
    FurnishedRoom(scene);
    const glm::vec3 spots[] = {{-4.2f, 0, -2.0f}, {4.2f, 0, 4.3f},   {-2.5f, 0, 3.2f},
                               {2.5f, 0, -2.5f},  {-0.5f, 0, -4.3f}, {0.5f, 0, 4.3f},
                               {-3.0f, 0, 0.8f},  {3.5f, 0, 1.2f}};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        GameObject& object = scene.CreateObject("Agent");
        object.transform().SetPosition(spots[i]);
        agents.push_back(&object.AddComponent<NavMeshAgent>());
    }
    NavMesh& nav = Build(scene);
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            NavMeshAgent& a = *agents[i];
            if (!a.hasPath() && !a.pathPending())
                a.SetDestination(spots[(i + 1 + next++) % 8]);
        }
        nav.OnPhase(FramePhase::Tweens, scene);
    }
}
BENCHMARK(BM_EightAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    hh::Debug::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
