// Drawn frames on this machine's OpenGL.
// DrawGameScreen: the real game scene as a player sees it (0 the home screen, 1 the hide
// phase with the player on the move, 2 a race under way) at a phone's size (0: 540 x 960,
// 1: 1080 x 2340), collected, drawn into the window as the window run draws it and shown, with
// the GPU work finished; the game is stepped there without drawing first, then held still.
// Real time and the whole process's CPU time (the software rasteriser's threads included):
// run once as is and once with LP_NUM_THREADS=1. Its counters are the last frame's
// RenderStats: draw calls (all and the scene's), triangles, bytes of buffers uploaded,
// programs and textures bound, and fragments per screen pixel (whole frame) and per scene
// pixel (the scene's overdraw) as the driver counts them, and the same with only the scene's
// fragments that passed the depth test (what a GPU testing depth before shading shades;
// llvmpipe counts hidden ones too).
// DrawRoomFrame: a furnished test room, 60 lit props from the built-in meshes, four of them
// outlined, a fan mesh rebuilt every frame, and a head bar with text and a radial fill
// (multisampling 4, 2 and 0); Collect: gathering that frame without drawing.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/GameStart.h"
#include "flow/GameManager.h"
#include "platform/camera/Camera.h"
#include "platform/log/Debug.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/UiDrawListBuilder.h"

namespace {

using namespace hh;

std::shared_ptr<Mesh> g_fan;

void BuildRoom(Scene& scene) {
    auto& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 9, -11});
    cam.transform().LookAt({0, 0, 0});
    scene.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, 30, 0});

    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-5.f, 5.f), tint(0.2f, 1.f);
    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                   PrimitiveType::Cylinder, PrimitiveType::Capsule};
    auto add = [&](PrimitiveType type, glm::vec3 at, std::shared_ptr<Material> m) {
        auto& go = scene.CreateObject("Prop");
        go.transform().SetPosition(at);
        go.AddComponent<MeshFilter>().SetPrimitive(type);
        go.AddComponent<MeshRenderer>().SetSharedMaterials({std::move(m)});
    };
    add(PrimitiveType::Plane, {0, 0, 0}, std::make_shared<Material>("Floor"));
    for (int i = 0; i < 60; ++i) {
        auto m = std::make_shared<Material>("Prop");
        m->SetColor({tint(random), tint(random), tint(random), 1.f});
        if (i % 15 == 0)
            m->SetOutlineColor(Color::Yellow());
        add(types[i % 4], {place(random), 0.5f, place(random)}, m);
    }
    auto cone = std::make_shared<Material>("VisionCone");
    cone->SetBlend(MaterialBlend::Transparent);
    cone->SetShader(MaterialShader::Unlit);
    cone->SetColor({1.f, 0.3f, 0.3f, 0.4f});
    auto& fan = scene.CreateObject("Cone");
    g_fan = std::make_shared<Mesh>("VisionCone");
    fan.AddComponent<MeshFilter>().SetSharedMesh(g_fan);
    fan.AddComponent<MeshRenderer>().SetSharedMaterials({cone});
    fan.transform().SetPosition({0, 0.05f, -3});

    scene.System<RenderSystem>().SetUiBuilder([](Scene&, UiDrawList& ui) {
        UiQuad bar;
        bar.rect = {20, 880, 500, 60};
        bar.color = {0.1f, 0.1f, 0.3f, 0.8f};
        ui.items.push_back(bar);
        UiText gold;
        gold.rect = bar.rect;
        gold.text = "Gold 12345   Level 7";
        gold.fontSize = 32.f;
        gold.align = UiTextAlign::MiddleCenter;
        ui.items.push_back(gold);
        UiQuad timer;
        timer.rect = {440, 780, 80, 80};
        timer.fillMethod = UiFillMethod::Radial360;
        timer.fillAmount = 0.6f;
        ui.items.push_back(timer);
    });
}

// The fan a vision cone rebuilds every frame: 91 rays.
void RebuildFan(float phase) {
    std::vector<glm::vec3> v = {{0, 0, 0}};
    std::vector<int> t;
    for (int i = 0; i <= 90; ++i) {
        float a = -0.8f + 1.6f * float(i) / 90.f;
        float r = 4.f + std::sin(phase + float(i) * 0.2f);
        v.push_back({r * std::sin(a), 0, r * std::cos(a)});
        if (i > 0)
            t.insert(t.end(), {0, i, i + 1});
    }
    g_fan->Clear();
    g_fan->SetVertices(v);
    g_fan->SetTriangles(t);
}

// The largest frame's size: one window per process, and smaller frames draw into its corner.
constexpr int kSizes[][2] = {{540, 960}, {1080, 2340}};

Window* SharedWindow() {
    static std::unique_ptr<Window> window = [] {
        std::string error;
        auto w = Window::Create({.width = kSizes[1][0],
                                 .height = kSizes[1][1],
                                 .visible = false,
                                 .vsync = false,
                                 .videoDriver = "offscreen"},
                                error);
        if (!w)
            Debug::LogError(error);
        return w;
    }();
    return window.get();
}

void BM_DrawRoomFrame(benchmark::State& state) {
    if (!SharedWindow()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::string error;
    auto renderer = GlRenderer::Create(error, {.samples = static_cast<int>(state.range(0))});
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    Screen::SetSize(kSizes[0][0], kSizes[0][1]);
    Scene scene;
    BuildRoom(scene);
    scene.System<RenderSystem>().SetBackend(renderer.get());
    float phase = 0.f;
    for (int warm = 0; warm < 3; ++warm) {  // shader variants compile on first use
        RebuildFan(phase += 0.1f);
        scene.Frame(1.0 / 60.0);
        glFinish();
    }
    for (auto _ : state) {
        RebuildFan(phase += 0.1f);
        scene.Frame(1.0 / 60.0);
        glFinish();
    }
    state.SetLabel(renderer->description());
}
BENCHMARK(BM_DrawRoomFrame)->Arg(4)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

std::string Threads() {
    const char* n = std::getenv("LP_NUM_THREADS");
    return std::string(", LP_NUM_THREADS=") + (n && *n ? n : "default");
}

// Plays the game without drawing until the screen of `which` is up.
bench::GameRun ReachScreen(int which) {
    bench::GameRun run = bench::LoadGame({.levelId = which == 2 ? 3 : 1, .bot = which != 0});
    bench::StepFrame(run);
    auto& game = GameManager::Instance();
    bool reached = true;
    if (which == 1)
        reached = bench::StepUntil(
            run, [&] { return game.HideStage() == HideStage::Hide; }, 60.0);
    if (which == 2)
        reached = bench::StepUntil(
            run, [&] { return game.RaceStage() == RaceStage::Moving; }, 60.0);
    const double settle = run.scene->clock().time + (which == 0 ? 1.0 : 3.0);
    reached = reached && bench::StepUntil(
                             run, [&] { return run.scene->clock().time >= settle; }, settle + 1.0);
    if (!reached)
        throw std::runtime_error("the bot did not reach the screen");
    return run;
}

void ReportStats(benchmark::State& state, const RenderStats& stats) {
    state.counters["draws"] = stats.draws;
    state.counters["scene_draws"] = stats.sceneDraws;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["upload_bytes"] = static_cast<double>(stats.bufferBytes);
    state.counters["programs"] = stats.programsBound;
    state.counters["textures"] = stats.texturesBound;
    if (stats.fragments >= 0) {
        state.counters["fragments_per_px"] = stats.FragmentsPerPixel();
        state.counters["scene_overdraw"] = stats.SceneOverdraw();
        state.counters["passed_per_px"] = stats.PassedPerPixel();
        state.counters["scene_passed"] = stats.ScenePassedOverdraw();
    }
}

// With HH_BENCH_PICTURES set to a folder, the last frame of each screen is written there, so a
// change to the renderer can be compared picture by picture with the one before.
void KeepPicture(const GlRenderer& renderer, const std::string& name) {
    const char* folder = std::getenv("HH_BENCH_PICTURES");
    if (!folder || !*folder)
        return;
    std::string error;
    if (!Screenshot::WritePng(*renderer.ReadPixels(), std::filesystem::path(folder) / name, error))
        throw std::runtime_error(error);
}

void BM_DrawGameScreen(benchmark::State& state) {
    static const char* const kNames[] = {"home screen", "hide phase", "race"};
    Window* window = SharedWindow();
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const int* size = kSizes[state.range(1)];
    Screen::SetSize(size[0], size[1]);
    std::string error;
    // As the window run draws: composed straight into the window's framebuffer.
    auto renderer = GlRenderer::Create(error, {.drawIntoWindow = true, .countFragments = true});
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench::GameRun run = ReachScreen(static_cast<int>(state.range(0)));
    RenderSystem& render = run.scene->System<RenderSystem>();
    render.SetUiBuilder(&UiDrawListBuilder::Build);
    RenderFrame frame;
    auto draw = [&] {
        render.Collect(*run.scene, frame);
        renderer->Render(frame);
        window->SwapBuffers();
        glFinish();
    };
    for (int warm = 0; warm < 3; ++warm)
        draw();
    for (auto _ : state)
        draw();
    ReportStats(state, renderer->stats());
    state.SetLabel(std::string(kNames[state.range(0)]) + ", " + std::to_string(frame.width) +
                   " x " + std::to_string(frame.height) + Threads());
    KeepPicture(*renderer, "screen" + std::to_string(state.range(0)) + "_" +
                               std::to_string(frame.width) + "x" + std::to_string(frame.height) +
                               ".png");
}
BENCHMARK(BM_DrawGameScreen)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_CollectRoomFrame(benchmark::State& state) {
    Scene scene;
    BuildRoom(scene);
    NullRenderer backend;
    scene.System<RenderSystem>().SetBackend(&backend);
    float phase = 0.f;
    for (auto _ : state) {
        RebuildFan(phase += 0.1f);
        scene.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_CollectRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
