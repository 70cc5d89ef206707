/*
 * Checks how the program's arguments become settings, and where the save file goes by default.
 * Parse takes the words after the program name and gives a result that tests false on failure,
 * with the reason written to the error string. The cases cover one long valid line, an empty line,
 * and a table of bad lines with the exact message each must give. The save path is tested apart
 * from Parse, through the environment variables it depends on.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hh {
namespace {

TEST(CommandLine, ParsesEveryFlag) {
    std::string error;
    // Flags with and without a value are mixed on purpose: --bot stands right before --levels, so
    // a switch that swallowed the next word would lose the level count.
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
                                  "--window",
                                  "1080x2400",
                                  "--safe-area",
                                  "144,72,0,30",
                                  "--trace-startup",
                                  "--stats"},
                                 error);
    // The checks below dereference the result, so a failed parse must end the test here; the error
    // text then tells which argument was refused.
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_TRUE(cl->bot);
    EXPECT_EQ(cl->levels, 20);
    // 2.5 has an exact binary form, as does the 0.5 of the render scale, so plain equality works
    // without a tolerance.
    EXPECT_EQ(cl->seconds, 2.5);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->savePath, "/tmp/s.db");
    EXPECT_EQ(cl->ads, "closed");
    EXPECT_EQ(cl->screenshotPath, "a.png");
    EXPECT_EQ(cl->screenshotAt, 3.0);
    // A lone dash is accepted as the value of --events, although it begins like a flag.
    EXPECT_EQ(cl->eventsPath, "-");
    EXPECT_EQ(cl->scenePath, "x.json");
    EXPECT_TRUE(cl->gles);
    EXPECT_EQ(cl->renderScale, 0.5f);
    EXPECT_EQ(cl->samples, 2);
    EXPECT_TRUE(cl->freeCamera);
    EXPECT_EQ(cl->windowWidth, 1080);
    EXPECT_EQ(cl->windowHeight, 2400);
    // The order is top, bottom, left, right. These insets pass the half-screen rule because they
    // are measured against the 1080 x 2400 window given on the same line: 144 + 72 = 216 of 2400
    // and 0 + 30 = 30 of 1080. The extra parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(cl->safeArea, (ScreenInsets{144, 72, 0, 30}));
    EXPECT_TRUE(cl->traceStartup);
    EXPECT_TRUE(cl->stats);
}

TEST(CommandLine, ScreenDefaultsToThePortraitWindowWithNoInsets) {
    std::string error;
    // No arguments at all is a valid command line, not an error.
    auto cl = CommandLine::Parse({}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->windowWidth, 540);
    EXPECT_EQ(cl->windowHeight, 960);
    EXPECT_EQ(cl->safeArea, ScreenInsets{});
}

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    // Each row pairs a command line with its whole message, so a change of wording in the parser
    // must be made here too. A window that is not two plain numbers gets the format hint, and so
    // does 99999999999, which is too large for a 32-bit int; 100 and 5000 are read but fall
    // outside 200 to 4096. For the insets, 300 + 200 = 500 is more than half of 960, and 200 + 100
    // = 300 is more than half of 540.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--levels"}, "--levels needs a value"},
        {{"--levels", "0"}, "bad value for --levels: '0'"},
        {{"--levels", "3x"}, "bad value for --levels: '3x'"},
        {{"--seconds", "-1"}, "bad value for --seconds: '-1'"},
        // A run of "inf" seconds would never end; "nan" compares false with every time.
        {{"--seconds", "inf"}, "bad value for --seconds: 'inf'"},
        {{"--seconds", "nan"}, "bad value for --seconds: 'nan'"},
        {{"--at", "inf"}, "bad value for --at: 'inf'"},
        {{"--at", "nan"}, "bad value for --at: 'nan'"},
        {{"--ads", "maybe"}, "bad value for --ads: 'maybe'"},
        {{"--seed", "-4"}, "bad value for --seed: '-4'"},
        {{"--fly"}, "unknown argument: '--fly'"},
        {{"--render-scale", "0.1"}, "bad value for --render-scale: '0.1'"},
        {{"--render-scale", "1.5"}, "bad value for --render-scale: '1.5'"},
        {{"--render-scale", "nan"}, "bad value for --render-scale: 'nan'"},
        {{"--msaa", "3"}, "bad value for --msaa: '3'"},
        {{"--window", "1080"},
         "bad value for --window: '1080' (give the width and height in pixels, like 1080x2400)"},
        {{"--window", "1080x2400x3"},
         "bad value for --window: '1080x2400x3' (give the width and height in pixels, like "
         "1080x2400)"},
        {{"--window", "-540x960"},
         "bad value for --window: '-540x960' (give the width and height in pixels, like "
         "1080x2400)"},
        {{"--window", "540 x 960"},
         "bad value for --window: '540 x 960' (give the width and height in pixels, like "
         "1080x2400)"},
        {{"--window", "100x960"},
         "bad value for --window: '100x960' (each side must be 200 to 4096 pixels)"},
        {{"--window", "540x5000"},
         "bad value for --window: '540x5000' (each side must be 200 to 4096 pixels)"},
        {{"--window", "99999999999x960"},
         "bad value for --window: '99999999999x960' (give the width and height in pixels, "
         "like 1080x2400)"},
        {{"--safe-area", "10,10,10"},
         "bad value for --safe-area: '10,10,10' (give four whole numbers of pixels, "
         "TOP,BOTTOM,LEFT,RIGHT, like 96,48,0,0)"},
        {{"--safe-area", "10,-1,0,0"},
         "bad value for --safe-area: '10,-1,0,0' (give four whole numbers of pixels, "
         "TOP,BOTTOM,LEFT,RIGHT, like 96,48,0,0)"},
        {{"--safe-area", "10,,0,0"},
         "bad value for --safe-area: '10,,0,0' (give four whole numbers of pixels, "
         "TOP,BOTTOM,LEFT,RIGHT, like 96,48,0,0)"},
        // The insets must leave at least half of the screen each way, whichever flag is first.
        {{"--safe-area", "300,200,0,0"},
         "--safe-area 300,200,0,0 leaves less than half of the 540 x 960 screen"},
        {{"--safe-area", "0,0,200,100", "--window", "540x960"},
         "--safe-area 0,0,200,100 leaves less than half of the 540 x 960 screen"},
    };
    for (const auto& c : cases) {
        // A fresh string for every row, so that a message left by the row before cannot satisfy
        // this one.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error));
        // With a std::string on one side this compares the text, not the pointers. Both checks are
        // EXPECT, so one failing row does not hide the rows after it.
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLine, DefaultSaveLivesInTheUserDataFolder) {
    // The last argument, 1, replaces a value that is already set, so the result does not depend on
    // the machine running the test.
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DefaultSavePath(), "/tmp/xdg/haunthide/save.db");
    // The variable has to be gone before the second check, which expects the path to be built from
    // HOME with .local/share in between.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(DefaultSavePath(), "/home/p/.local/share/haunthide/save.db");
}

}  // namespace
}  // namespace hh
