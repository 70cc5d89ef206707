#pragma once
// The command line of haunthide:
//   haunthide [--headless] [--bot] [--levels N] [--seconds S] [--seed N] [--save PATH]
//             [--scene FILE] [--ads earned|closed|unavailable] [--screenshot FILE --at SECONDS]
//             [--events FILE|-] [--gles] [--render-scale S] [--msaa N] [--free-camera]
//             [--publisher simulated|jvm] [--window WxH] [--safe-area T,B,L,R]
//             [--trace-startup] [--stats] [--assets-package FILE] [--record FILE]
//             [--replay FILE]

#include <optional>
#include <string>
#include <vector>

#include "platform/screen/Screen.h"

namespace hh {

struct CommandLine {
    static constexpr int kDefaultWindowWidth = 540;
    static constexpr int kDefaultWindowHeight = 960;
    // Bounds of either side of --window, in pixels.
    static constexpr int kMinWindowSide = 200;
    static constexpr int kMaxWindowSide = 4096;

    bool headless = false;
    bool bot = false;
    std::optional<int> levels;
    std::optional<double> seconds;
    std::optional<unsigned> seed;
    std::string savePath;   // empty: the user's data folder
    std::string scenePath;  // empty: the game scene
    // An archive laid out like an Android package's assets (tools/package_assets.sh): every
    // asset is read from it instead of the assets folder. Empty: the folder.
    std::string assetsPackage;
    // A recorded session: --record writes this run to it when the run ends; --replay plays
    // one back headless (SessionReplay) instead of running the game.
    std::string recordPath;
    std::string replayPath;
    std::string ads = "earned";
    // "simulated": the desktop's simulated publisher; "jvm": a JVM in this process runs the
    // Java test double of the publisher SDK, reached through the real JNI bridge.
    std::string publisher = "simulated";
    std::string screenshotPath;
    double screenshotAt = 1.0;
    std::string eventsPath;  // "-" for standard output
    // Drawing: an OpenGL ES 3.0 context; the 3D scene's resolution (0.25 to 1) and
    // multisampling (0, 2, 4, 8). Unset: the renderer's low-tier defaults (screenshots: 1, 4).
    bool gles = false;
    std::optional<float> renderScale;
    std::optional<int> samples;
    // The screen in pixels: the window's drawable size, the screenshot's size, and what a
    // headless run lays its UI out for and aims through (so its times match a picture's).
    int windowWidth = kDefaultWindowWidth;
    int windowHeight = kDefaultWindowHeight;
    // Pixels at the screen's edges that a phone would cover (status bar, cutout, gesture bar).
    ScreenInsets safeArea;
    bool freeCamera = false;    // mouse-look and WASD camera instead of the game's cameras
    bool traceStartup = false;  // a timed line on standard error at each step of the start
    bool stats = false;  // what each drawn frame cost the GPU, on screen (a screenshot prints it)
    bool help = false;

    // Parses argv; on a bad argument returns nullopt and sets error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Usage();
};

// The default save file: $XDG_DATA_HOME/haunthide/save.db or ~/.local/share/haunthide/save.db.
std::string DefaultSavePath();

}  // namespace hh
