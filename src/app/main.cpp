// haunthide: the game in a window, or headless for tests and the bot.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "app/GameApp.h"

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
    hh::GameApp app(*options);
    if (!app.Load(error)) {
        std::fprintf(stderr, "haunthide: %s\n", error.c_str());
        return 1;
    }
    if (!options->screenshotPath.empty() || !options->headless) {
        hh::DesktopRunner::Options desktop;
        desktop.seconds = options->seconds;
        desktop.gles = options->gles;
        desktop.renderScale = options->renderScale;
        desktop.samples = options->samples;
        // A picture at a game time repeats only when the publisher has answered each frame.
        if (!options->screenshotPath.empty())
            desktop.beforeFrame = [&app] { app.SettlePublisher(); };
        hh::DesktopRunner runner(app.scene(), desktop);
        int rc = options->screenshotPath.empty()
                     ? runner.RunWindow()
                     : runner.RunScreenshot(options->screenshotPath, options->screenshotAt);
        return rc == 0 && app.BotFailed() ? hh::GameApp::kBotFailed : rc;
    }
    return app.RunHeadless();
}
