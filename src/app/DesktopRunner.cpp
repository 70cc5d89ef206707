#include "app/DesktopRunner.h"

// Screenshot runs step the game without drawing until the last frame, which is the one whose
// game time is the last not past the requested time; only that frame is drawn and saved.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/StopSignals.h"
#include "platform/input/Input.h"
#include "platform/log/StartupTrace.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/time/MainLoop.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawListBuilder.h"

namespace hh {
namespace {

constexpr double kScreenshotFrame = 1.0 / 60.0;

int Fail(const std::string& what) {
    std::fprintf(stderr, "haunthide: %s\n", what.c_str());
    return 1;
}

void Forward(const WindowEvent& e, bool& quit, const std::function<void()>& saveSession) {
    switch (e.type) {
        case WindowEvent::Type::Quit:
            quit = true;
            break;
        case WindowEvent::Type::PointerDown:
            Input::InjectPointerDown(e.pointerId, e.position);
            break;
        case WindowEvent::Type::PointerMove:
            Input::InjectPointerMove(e.pointerId, e.position);
            break;
        case WindowEvent::Type::PointerUp:
            Input::InjectPointerUp(e.pointerId, e.position);
            break;
        case WindowEvent::Type::Key:
            Input::InjectKey(e.key, e.down);
            if (e.key == KeyCode::F9 && e.down && saveSession)
                saveSession();
            break;
        case WindowEvent::Type::FocusLost:
            Input::ReleaseAll();
            break;
        case WindowEvent::Type::Resized:
            break;  // the window already told Screen
    }
}

// Small, at the bottom, over everything; it costs two draws of its own.
void AddStats(const RenderStats& stats, UiDrawList& ui) {
    const float w = static_cast<float>(ui.screenWidth);
    const float size = std::max(12.f, w / 40.f);
    UiQuad back;
    back.rect = {0.f, 0.f, w, size * 2.6f};
    back.color = {0.f, 0.f, 0.f, 0.6f};
    ui.items.push_back(back);
    UiText text;
    text.rect = {size * 0.4f, 0.f, w - size * 0.8f, size * 2.6f};
    text.text = stats.Summary();
    text.fontSize = size;
    text.align = UiTextAlign::MiddleLeft;
    text.color = Color::White();
    ui.items.push_back(text);
}

}  // namespace

DesktopRunner::DesktopRunner(Options options) : options_(std::move(options)) {}

DesktopRunner::~DesktopRunner() = default;

bool DesktopRunner::OpenWindow(std::string& error) {
    WindowSettings ws;
    ws.title = options_.title;
    ws.width = options_.width;
    ws.height = options_.height;
    ws.gles = options_.gles;
    ws.setsScreen = false;  // RunWindow hands the size over, once the scene is there
    window_ = Window::Create(ws, error);
    if (!window_)
        return false;
    StartupTrace::Mark("window and GL context created");
    GlRenderer::Settings rs;
    rs.renderScale = options_.renderScale.value_or(rs.renderScale);
    rs.samples = options_.samples.value_or(rs.samples);
    rs.drawIntoWindow = true;  // the frame is composed where it is shown
    rs.countFragments = options_.showStats;
    renderer_ = GlRenderer::Create(error, rs);
    if (!renderer_)
        return false;
    StartupTrace::Mark("renderer created");
    return true;
}

int DesktopRunner::RunWindow(Scene& scene) {
    std::string error;
    if (!renderer_ && !OpenWindow(error))
        return Fail(error);
    window_->UpdateScreen();
    if (options_.screenChanged)
        options_.screenChanged();
    if (window_->videoDriver() == "offscreen")
        std::fprintf(stderr, "haunthide: no display, so the window is not shown%s\n",
                     options_.seconds ? "" : " (close with Ctrl+C, or give --seconds)");
    RenderSystem& render = scene.System<RenderSystem>();
    render.SetBackend(renderer_.get());
    render.SetUiBuilder(UiBuilder());

    MainLoop loop(scene, MainLoop::Settings{.fixedDelta = false});
    std::vector<WindowEvent> events;
    bool quit = false;
    loop.Run([&] {
        // The frame that just ran has been drawn offscreen: show it, then take input.
        if (renderer_->framesRendered() > 0) {
            renderer_->Present(window_->drawableWidth(), window_->drawableHeight());
            window_->SwapBuffers();
            if (scene.clock().frameCount == 1) {
                StartupTrace::Mark("first frame shown");
                if (options_.afterFirstFrame)
                    options_.afterFirstFrame();
                // The window has been laid out by now, so its insets are known.
                if (options_.screenChanged)
                    options_.screenChanged();
                // While the first frame is on screen: no program is built during play.
                renderer_->BuildEveryProgram();
                StartupTrace::Mark("every shader program built");
            }
        }
        events.clear();
        window_->PollEvents(events);
        for (const WindowEvent& e : events) {
            Forward(e, quit, saveSession_);
            if (e.type == WindowEvent::Type::Resized && options_.screenChanged)
                options_.screenChanged();
        }
        if (options_.seconds && scene.clock().frameCount > 0 &&
            scene.clock().time >= *options_.seconds)
            quit = true;
        if (!quit && options_.beforeFrame)
            options_.beforeFrame();
        return !quit;
    });
    render.SetBackend(nullptr);
    return 0;
}

int DesktopRunner::RunScreenshot(Scene& scene, const std::string& file, double atSeconds) {
    // Offscreen first: it needs no display and no visible window. SDL_VIDEODRIVER still wins.
    std::string error;
    WindowSettings ws;
    ws.title = options_.title;
    ws.width = options_.width;
    ws.height = options_.height;
    ws.visible = false;
    ws.vsync = false;
    ws.videoDriver = "offscreen";
    ws.gles = options_.gles;
    std::unique_ptr<Window> window = Window::Create(ws, error);
    if (!window) {
        ws.videoDriver.clear();
        std::string again;
        window = Window::Create(ws, again);
        if (!window)
            return Fail(error + "; " + again);
    }
    // Pictures are worth full resolution and multisampling even on a software rasteriser.
    GlRenderer::Settings rs;
    rs.renderScale = options_.renderScale.value_or(1.f);
    rs.samples = options_.samples.value_or(4);
    rs.countFragments = options_.showStats;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(error, rs);
    if (!renderer)
        return Fail(error);
    RenderSystem& render = scene.System<RenderSystem>();
    render.SetUiBuilder(&UiDrawListBuilder::Build);

    // Frame k starts at game time k / 60; the last one drawn starts at or before atSeconds.
    const long long frames =
        static_cast<long long>(std::floor(atSeconds / kScreenshotFrame + 1e-6)) + 1;
    MainLoop loop(scene, MainLoop::Settings{.fixedDelta = true, .frameDelta = kScreenshotFrame});
    for (long long k = 0; k < frames; ++k) {
        if (StopSignals::Received() != 0) {
            render.SetBackend(nullptr);
            return 0;  // no picture; main says why the run ended
        }
        if (options_.beforeFrame)
            options_.beforeFrame();
        if (k == frames - 1)
            render.SetBackend(renderer.get());
        loop.RunFrames(1);
    }
    if (options_.showStats) {
        // The frame once more, as it was, with its own figures shown over it.
        const RenderStats stats = renderer->stats();
        std::printf("haunthide: %s\n", stats.Summary().c_str());
        render.SetUiBuilder([&stats](Scene& s, UiDrawList& ui) {
            UiDrawListBuilder::Build(s, ui);
            AddStats(stats, ui);
        });
        RenderFrame again;
        render.Collect(scene, again);
        renderer->Render(again);
    }
    render.SetBackend(nullptr);

    std::shared_ptr<Texture> picture = renderer->ReadPixels();
    if (!picture)
        return Fail("nothing was drawn for the screenshot");
    if (!Screenshot::WritePng(*picture, file, error))
        return Fail(error);
    std::printf("haunthide: wrote %s (%d x %d, game time %.3f s, %s, %s)\n", file.c_str(),
                picture->width(), picture->height(), scene.clock().time,
                window->videoDriver().c_str(), renderer->description().c_str());
    return 0;
}

RenderSystem::UiBuilder DesktopRunner::UiBuilder() {
    if (!options_.showStats)
        return &UiDrawListBuilder::Build;
    return [this](Scene& scene, UiDrawList& ui) {
        UiDrawListBuilder::Build(scene, ui);
        if (renderer_->framesRendered() > 0)
            AddStats(renderer_->stats(), ui);
    };
}

}  // namespace hh
