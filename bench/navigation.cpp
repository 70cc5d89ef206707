// Navigation costs: building the mesh of one furnished 10 x 10 m room and of a 20 x 150 m race
// course, one path request in each, and one 1/60 s frame of 8 or 64 agents walking in the
// room: ours, and Detour's dtCrowd on the same mesh and goals. Google Benchmark's time per
// iteration is the time per operation; m_per_agent_frame shows the agents really walk.

#include <benchmark/benchmark.h>

#include <recastnavigation/DetourCrowd.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <random>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshWorld.h"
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

// A jump pad shifts its landing spot; the next navigation phase makes the link's tile again.
void BM_MoveLinkEnd(benchmark::State& state) {
    Scene scene;
    RaceCourse(scene);
    NavMesh& nav = Build(scene);
    Transform& landing = *scene.FindObjectOfType<OffMeshLink>()->endTransform;
    float shift = 0.5f;
    for (auto _ : state) {
        shift = -shift;
        landing.SetPosition(landing.position() + glm::vec3(0, 0, shift));
        nav.OnPhase(FramePhase::Navigation, scene);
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

// Spots spread over the room's walkable floor, the same for every run.
std::vector<glm::vec3> Spots(const NavMesh& nav, int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-4.5f, 4.5f);
    std::vector<glm::vec3> spots;
    while (static_cast<int>(spots.size()) < count) {
        if (auto p = nav.Sample({coordinate(random), 0, coordinate(random)}, 0.3f))
            spots.push_back(*p);
    }
    return spots;
}

// The goal of agent i after `trips` arrivals: another spot each time, in a fixed order.
glm::vec3 Goal(const std::vector<glm::vec3>& spots, int i, int trips) {
    const size_t n = spots.size();
    return spots[(static_cast<size_t>(i) * 7 + 1 + static_cast<size_t>(trips) * 3) % n];
}

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMinSpots = 32;

// Our agents (NavMeshAgent) cross the room between spots; each iteration is one frame of
// 1/60 s of their update (planning, steering, moving along the corridor).
void BM_AgentsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    FurnishedRoom(scene);
    NavMesh& nav = Build(scene);
    const std::vector<glm::vec3> spots = Spots(nav, std::max(count, kMinSpots));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject& object = scene.CreateObject("Agent");
        object.transform().SetPosition(spots[static_cast<size_t>(i)]);
        agents.push_back(&object.AddComponent<NavMeshAgent>());
    }
    std::vector<int> trips(static_cast<size_t>(count), 0);
    double walked = 0;
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            NavMeshAgent& a = *agents[static_cast<size_t>(i)];
            if (!a.hasPath() && !a.pathPending())
                a.SetDestination(Goal(spots, i, trips[static_cast<size_t>(i)]++));
        }
        scene.Frame(kFrame);
        for (NavMeshAgent* a : agents)
            walked += glm::length(a->velocity()) * kFrame;
        ++frames;
    }
    state.counters["m_per_agent_frame"] = walked / std::max(1L, frames) / count;
}
BENCHMARK(BM_AgentsFrame)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// Detour's own crowd on the same mesh, spots and goals, for comparison (the game does not use
// it: it crosses off-mesh links by itself and owns the agents' positions).
void BM_DtCrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    FurnishedRoom(scene);
    NavMesh& nav = Build(scene);
    const std::vector<glm::vec3> spots = Spots(nav, std::max(count, kMinSpots));
    // dtCrowd takes the mesh by non-const pointer but only reads it.
    auto* mesh = const_cast<dtNavMesh*>(nav.world()->query().getAttachedNavMesh());
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    const NavMeshSettings settings;
    if (!crowd->init(count, settings.agentRadius, mesh)) {
        state.SkipWithError("dtCrowd::init failed");
        return;
    }
    const NavMeshAgent defaults;
    dtCrowdAgentParams params{};
    params.radius = settings.agentRadius;
    params.height = settings.agentHeight;
    params.maxAcceleration = defaults.acceleration;
    params.maxSpeed = defaults.speed;
    params.collisionQueryRange = params.radius * 12.f;
    params.pathOptimizationRange = params.radius * 30.f;
    params.separationWeight = 2.f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const dtQueryFilter* filter = crowd->getFilter(0);
    const float extents[3] = {1.f, 2.f, 1.f};
    auto request = [&](int id, glm::vec3 goal) {
        dtPolyRef ref = 0;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(&goal.x, extents, filter, &ref, nearest);
        if (ref != 0)
            crowd->requestMoveTarget(id, ref, nearest);
    };
    std::vector<int> trips(static_cast<size_t>(count), 0), since(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const int id = crowd->addAgent(&spots[static_cast<size_t>(i)].x, &params);
        request(id, Goal(spots, i, trips[static_cast<size_t>(i)]++));
    }
    double walked = 0;
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const dtCrowdAgent* a = crowd->getAgent(i);
            const glm::vec3 goal(a->targetPos[0], a->targetPos[1], a->targetPos[2]);
            const glm::vec3 at(a->npos[0], a->npos[1], a->npos[2]);
            const float speed = std::sqrt(a->vel[0] * a->vel[0] + a->vel[2] * a->vel[2]);
            // Crowd agents slow down near the goal and keep apart, so two with one goal
            // never both reach it: near enough, or standing after a second, is arrived.
            const size_t k = static_cast<size_t>(i);
            if (glm::distance(goal, at) < 0.5f || (++since[k] > 60 && speed < 0.1f)) {
                request(i, Goal(spots, i, trips[k]++));
                since[k] = 0;
            }
        }
        crowd->update(static_cast<float>(kFrame), nullptr);
        for (int i = 0; i < count; ++i) {
            const float* v = crowd->getAgent(i)->vel;
            walked += std::sqrt(v[0] * v[0] + v[2] * v[2]) * kFrame;
        }
        ++frames;
    }
    state.counters["m_per_agent_frame"] = walked / std::max(1L, frames) / count;
}
BENCHMARK(BM_DtCrowdFrame)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    hh::Debug::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
