#pragma once
// DesktopRunner: runs a loaded scene in a window, or renders one picture of it.
// - OpenWindow: opens the window and its renderer ahead of RunWindow, touching neither the
//   scene nor Screen, so it may run while the scene loads on another thread.
// - RunWindow: opens the window (unless OpenWindow did) (portrait 540 x 960 by default, resizable),
// feeds mouse,
//   touch and keys to Input (the left mouse button is pointer 0, a finger like any other),
//   runs frames on the wall clock at the target frame rate, draws each frame and stops when
//   the window closes (or after `seconds` of game time when given).
// - RunScreenshot: fixed 1/60 s frames up to the given game time, drawn offscreen (no display
//   needed), saved as a PNG file of the window's size.
// Both return the process exit code and print failures on standard error.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/RenderSystem.h"

namespace hh {

class GlRenderer;
class Scene;
class Window;

class DesktopRunner {
public:
    struct Options {
        std::string title = "Haunt & Hide";
        int width = 540;  // window size in screen points
        int height = 960;
        // Window mode only: stop after this much game time.
        std::optional<double> seconds;
        // Runs before every frame (for example to let the simulated publisher answer).
        std::function<void()> beforeFrame;
        // Window mode: runs once the first frame is shown, before the second one.
        std::function<void()> afterFirstFrame;
        // Window mode: runs when the window first gives Screen its size, after the first frame
        // is shown and after every size change (a phone reads its safe insets here).
        std::function<void()> screenChanged;
        // Drawing (see GlRenderer::Settings); unset values take the renderer's defaults in a
        // window and full quality (scale 1, multisampling 4) in screenshots.
        bool gles = false;
        std::optional<float> renderScale;
        std::optional<int> samples;
        // Development: the renderer's figures of the last frame (RenderStats) over the UI in a
        // window; a screenshot prints those of its frame.
        bool showStats = false;
    };

    explicit DesktopRunner(Options options);
    // Window mode: what F9 does (save the session recorded so far); unset, F9 is a key only.
    void SetSaveSession(std::function<void()> save) { saveSession_ = std::move(save); }
    ~DesktopRunner();

    // False with error set when the window or its renderer cannot be made.
    bool OpenWindow(std::string& error);
    int RunWindow(Scene& scene);
    int RunScreenshot(Scene& scene, const std::string& file, double atSeconds);

private:
    std::function<void()> saveSession_;
    // The UI's draw list, with the last frame's figures on top when they are shown.
    RenderSystem::UiBuilder UiBuilder();

    Options options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace hh
