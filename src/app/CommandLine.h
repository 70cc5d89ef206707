#pragma once
// The command line of haunthide:
//   haunthide [--headless] [--bot] [--levels N] [--seconds S] [--seed N] [--save PATH]
//             [--scene FILE] [--ads earned|closed|unavailable] [--screenshot FILE --at SECONDS]
//             [--events FILE|-] [--gles] [--render-scale S] [--msaa N] [--free-camera]
//             [--publisher simulated|jvm] [--trace-startup]

#include <optional>
#include <string>
#include <vector>

namespace hh {

struct CommandLine {
    bool headless = false;
    bool bot = false;
    std::optional<int> levels;
    std::optional<double> seconds;
    std::optional<unsigned> seed;
    std::string savePath;   // empty: the user's data folder
    std::string scenePath;  // empty: the game scene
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
    bool freeCamera = false;    // mouse-look and WASD camera instead of the game's cameras
    bool traceStartup = false;  // a timed line on standard error at each step of the start
    bool help = false;

    // Parses argv; on a bad argument returns nullopt and sets error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Usage();
};

// The default save file: $XDG_DATA_HOME/haunthide/save.db or ~/.local/share/haunthide/save.db.
std::string DefaultSavePath();

}  // namespace hh
