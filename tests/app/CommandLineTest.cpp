#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hh {
namespace {

TEST(CommandLine, ParsesEveryFlag) {
    std::string error;
    auto cl = CommandLine::Parse({"--headless",
                                  "--bot",
                                  "--levels",
                                  "20",
                                  "--seconds",
                                  "2.5",
                                  "--seed",
                                  "7",
                                  "--save",
                                  "/tmp/s.db",
                                  "--ads",
                                  "closed",
                                  "--screenshot",
                                  "a.png",
                                  "--at",
                                  "3",
                                  "--events",
                                  "-",
                                  "--scene",
                                  "x.json",
                                  "--gles",
                                  "--render-scale",
                                  "0.5",
                                  "--msaa",
                                  "2",
                                  "--free-camera",
                                  "--trace-startup"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_TRUE(cl->bot);
    EXPECT_EQ(cl->levels, 20);
    EXPECT_EQ(cl->seconds, 2.5);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->savePath, "/tmp/s.db");
    EXPECT_EQ(cl->ads, "closed");
    EXPECT_EQ(cl->screenshotPath, "a.png");
    EXPECT_EQ(cl->screenshotAt, 3.0);
    EXPECT_EQ(cl->eventsPath, "-");
    EXPECT_EQ(cl->scenePath, "x.json");
    EXPECT_TRUE(cl->gles);
    EXPECT_EQ(cl->renderScale, 0.5f);
    EXPECT_EQ(cl->samples, 2);
    EXPECT_TRUE(cl->freeCamera);
    EXPECT_TRUE(cl->traceStartup);
}

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--levels"}, "--levels needs a value"},
        {{"--levels", "0"}, "bad value for --levels: '0'"},
        {{"--levels", "3x"}, "bad value for --levels: '3x'"},
        {{"--seconds", "-1"}, "bad value for --seconds: '-1'"},
        {{"--ads", "maybe"}, "bad value for --ads: 'maybe'"},
        {{"--seed", "-4"}, "bad value for --seed: '-4'"},
        {{"--fly"}, "unknown argument: '--fly'"},
        {{"--render-scale", "0.1"}, "bad value for --render-scale: '0.1'"},
        {{"--render-scale", "1.5"}, "bad value for --render-scale: '1.5'"},
        {{"--render-scale", "nan"}, "bad value for --render-scale: 'nan'"},
        {{"--msaa", "3"}, "bad value for --msaa: '3'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLine, DefaultSaveLivesInTheUserDataFolder) {
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DefaultSavePath(), "/tmp/xdg/haunthide/save.db");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(DefaultSavePath(), "/home/p/.local/share/haunthide/save.db");
}

}  // namespace
}  // namespace hh
