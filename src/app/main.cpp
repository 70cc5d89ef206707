// haunthide: the game in a window, or headless for tests and the bot. On Android this is
// SDL_main in libmain.so, which SDL's activity calls with no arguments.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "app/GameApp.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplay.h"
#include "app/StopSignals.h"
#include "platform/log/EventLog.h"
#include "platform/log/StartupTrace.h"
#include "platform/scene/Scene.h"

namespace {

// The picture's folder must be there: the run would otherwise play to the time and fail then.
bool FolderOfFileExists(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(folder, ec);
}

// How a run ends. Stopped by a signal: the save is closed first, then one line says so. An
// event log that could not be written fails a run that went well otherwise (it said why).
int Finish(hh::GameApp& app, int rc) {
    if (const int signal = hh::StopSignals::Received()) {
        const double time = app.scene().clock().time;
        app.Close();
        std::fprintf(stderr, "haunthide: stopped by %s at game time %.2f s; the save is closed\n",
                     hh::StopSignals::Name(signal), time);
        return 128 + signal;
    }
    if (rc == 0 && hh::EventLog::WriteFailed())
        return 1;
    return rc;
}

}  // namespace

#if defined(__ANDROID__)
#include <SDL_main.h>  // renames main to SDL_main, the entry SDL's activity calls

#include "app/AndroidStart.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<hh::CommandLine> options = hh::CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "haunthide: %s\n%s", error.c_str(), hh::CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", hh::CommandLine::Usage().c_str());
        return 0;
    }
#if defined(__ANDROID__)
    if (!hh::AndroidStart::Prepare(*options, error)) {
        std::fprintf(stderr, "haunthide: %s\n", error.c_str());
        return 1;
    }
#endif
    if (!options->replayPath.empty())
        return hh::SessionReplay::Run(*options);
    const bool window = options->screenshotPath.empty() && !options->headless;
    if (!FolderOfFileExists(options->screenshotPath)) {
        std::fprintf(stderr, "haunthide: --screenshot %s: there is no such folder\n",
                     options->screenshotPath.c_str());
        return 1;
    }
    if (!window)
        hh::StopSignals::Install();  // before SDL starts: it keeps the handlers it finds
    hh::StartupTrace::Enable(options->traceStartup);
    hh::StartupTrace::Mark("main");
    const bool draws = window || !options->screenshotPath.empty();
    // A window run keeps its session in memory, so F9 can save it after something odd.
    const bool records = !options->recordPath.empty() || window;
    std::optional<hh::SessionRecord> recorded;
    if (records)
        recorded = hh::SessionRecorder::Begin(*options);
    hh::GameApp app(*options);
    hh::DesktopRunner::Options desktop;
    desktop.width = options->windowWidth;
    desktop.height = options->windowHeight;
    desktop.seconds = options->seconds;
    desktop.gles = options->gles;
    desktop.renderScale = options->renderScale;
    desktop.samples = options->samples;
    desktop.showStats = options->stats;
    // A picture at a game time repeats only when the publisher has answered each frame.
    if (!options->screenshotPath.empty())
        desktop.beforeFrame = [&app] { app.SettlePublisher(); };
    // What the first frame does not draw loads while it is drawn and shown.
    desktop.afterFirstFrame = [&app] { app.FinishLoading(); };
#if defined(__ANDROID__)
    // The phone's status bar, cutout and gesture bar, as its window reports them.
    desktop.screenChanged = &hh::AndroidStart::ReadSafeInsets;
#endif
    hh::DesktopRunner runner(desktop);
    // The window opens while the scene loads: the first frame shows sooner.
    std::string windowError;
    bool windowOpen = false;
    auto openWindow = [&] { windowOpen = runner.OpenWindow(windowError); };
    if (!app.Load(error, window ? std::function<void()>(openWindow) : nullptr)) {
        std::fprintf(stderr, "haunthide: %s\n", error.c_str());
        return 1;
    }
    if (window && !windowOpen) {
        std::fprintf(stderr, "haunthide: %s\n", windowError.c_str());
        return 1;
    }
    hh::SessionRecorder* recorder =
        recorded ? &app.scene().AddSystem<hh::SessionRecorder>(app.scene(), std::move(*recorded))
                 : nullptr;
    if (recorder)
        runner.SetSaveSession([recorder] { recorder->SaveForLater(); });
    int rc = 0;
    if (!draws)
        rc = app.RunHeadless();
    else
        rc = window ? runner.RunWindow(app.scene())
                    : runner.RunScreenshot(app.scene(), options->screenshotPath,
                                           options->screenshotAt);
    if (recorder && !options->recordPath.empty() &&
        !recorder->WriteTo(options->recordPath, error)) {
        std::fprintf(stderr, "haunthide: %s\n", error.c_str());
        return rc == 0 ? 1 : rc;
    }
    return Finish(app, rc == 0 && app.BotFailed() ? hh::GameApp::kBotFailed : rc);
}
