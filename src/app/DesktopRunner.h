#pragma once
// DesktopRunner: runs a loaded scene in a window, or renders one picture of it.
// - RunWindow: opens the window (portrait 540 x 960 by default, resizable), feeds mouse,
//   touch and keys to Input (the left mouse button is pointer 0, a finger like any other),
//   runs frames on the wall clock at the target frame rate, draws each frame and stops when
//   the window closes (or after `seconds` of game time when given).
// - RunScreenshot: fixed 1/60 s frames up to the given game time, drawn offscreen (no display
//   needed), saved as a PNG file of the window's size.
// Both return the process exit code and print failures on standard error.

#include <functional>
#include <optional>
#include <string>

namespace hh {

class Scene;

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
        // Drawing (see GlRenderer::Settings); unset values take the renderer's defaults in a
        // window and full quality (scale 1, multisampling 4) in screenshots.
        bool gles = false;
        std::optional<float> renderScale;
        std::optional<int> samples;
    };

    DesktopRunner(Scene& scene, Options options);

    int RunWindow();
    int RunScreenshot(const std::string& file, double atSeconds);

private:
    Scene& scene_;
    Options options_;
};

}  // namespace hh
