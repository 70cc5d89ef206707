// The bot finds what it looks at and taps in the shipped scene, and a scene without one of its
// targets stops it with a line that names the target and where it was looked for.
#include "app/BotTargets.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "GameSceneFixture.h"
#include "app/BotPlayer.h"
#include "meta/ShopRow.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "support/ScratchDir.h"

namespace hh::test {
namespace {

using testing::IsEmpty;

std::filesystem::path ShippedList() {
    return BotTargets::ListFor("scenes/game.json", Resources::Root());
}

class BotTargetsTest : public GameSceneFixture {};

TEST_F(BotTargetsTest, TheShippedSceneHasEveryTarget) {
    Start();
    std::vector<std::string> problems;
    BotTargets t = BotTargets::Find(*scene, ShippedList(), problems);
    EXPECT_THAT(problems, IsEmpty());
    for (const Ref<GameObject>* target :
         {&t.guideTip, &t.startPanel, &t.skinShopButton, &t.mapShopButton, &t.shop, &t.homeButton,
          &t.hunterButton, &t.raceTip, &t.reviveButton, &t.reviveCloseButton})
        EXPECT_TRUE(target->IsAlive());
    EXPECT_TRUE(t.goldLabel && t.joystick && t.player && t.seekPanel);
    // Six result panels, each with its plain button; all but the lost hunt offer an ad.
    ASSERT_EQ(t.results.size(), 6u);
    int ads = 0;
    for (const BotTargets::ResultPanel& panel : t.results) {
        EXPECT_TRUE(panel.plainButton.IsAlive());
        ads += panel.adButton.IsAlive();
    }
    EXPECT_EQ(ads, 5);
    EXPECT_EQ(t.shopRows[0].size(), 4u);
    EXPECT_EQ(t.shopRows[1].size(), 4u);
}

// A list entry says where the list and the scene part ways; the ad and plain buttons of one
// panel are not mixed up.
TEST_F(BotTargetsTest, ListedButtonsAreTheOnesThatDoTheJob) {
    Start();
    std::vector<std::string> problems;
    BotTargets t = BotTargets::Find(*scene, ShippedList(), problems);
    ASSERT_THAT(problems, IsEmpty());
    EXPECT_EQ(t.mapShopButton.Get(), &Find("Canvas/MainUI/ShopBtn"));
    EXPECT_EQ(t.skinShopButton.Get(), &Find("Canvas/MainUI/SkinBtn/Btn"));
    EXPECT_EQ(t.results[0].adButton.Get(), &Find("Canvas/SettlementUI/HideWinPanel/Card/AdBtn"));
    EXPECT_EQ(t.results[3].plainButton.Get(),
              &Find("Canvas/SettlementUI/SeekLosePanel/Card/NoThanks"));
    EXPECT_FALSE(t.results[3].adButton.IsSet());
}

// The object at path in the scene (the case is broken if there is none).
GameObject& At(Scene& scene, const char* path) {
    GameObject* o = scene.FindByPath(path);
    if (o == nullptr)
        throw std::runtime_error(std::string("no object at ") + path);
    return *o;
}

struct MissingCase {
    const char* name;
    std::function<void(Scene&)> change;
    std::string line;                 // the error line, from its start
    std::filesystem::path list = {};  // the shipped list when empty
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class BotMissingTargetTest : public BotTargetsTest,
                             public testing::WithParamInterface<MissingCase> {};

// The bot's first frame in a changed scene: an error line for what is missing, and no play
// from then on (no level starts).
TEST_P(BotMissingTargetTest, StopsTheBotWithALineNamingTheTarget) {
    const MissingCase& c = GetParam();
    Start();
    c.change(*scene);
    Run(1);  // destroyed objects go at the end of the frame
    BotPlayer::Settings settings;
    settings.targetsFile = c.list.empty() ? ShippedList() : c.list;
    BotPlayer& bot = scene->AddSystem<BotPlayer>(settings);
    Run(600);
    EXPECT_TRUE(bot.failed());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("The bot cannot find " + c.line))
        << "expected: The bot cannot find " << c.line;
    for (const std::string& event : Events())
        EXPECT_EQ(event.find("levelStart"), std::string::npos) << event;
    log.Clear();
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BotMissingTargetTest,
    testing::Values(
        MissingCase{"RenamedShopButton",
                    [](Scene& s) { At(s, "Canvas/MainUI/ShopBtn").SetName("StoreBtn"); },
                    "the map shop button: no Button at \"Canvas/MainUI/ShopBtn\" (listed in "},
        MissingCase{"RenamedResultButton",
                    [](Scene& s) {
                        At(s, "Canvas/SettlementUI/SeekLosePanel/Card/NoThanks").SetName("Ok");
                    },
                    "the result panels' plain buttons: no Button at "
                    "\"Canvas/SettlementUI/SeekLosePanel/Card/NoThanks\""},
        MissingCase{"NoStartPanel", [](Scene& s) { s.Destroy(At(s, "Canvas/MainUI/TapToStart")); },
                    "the start panel: no TapToStartPanel in the scene"},
        MissingCase{"StickWithoutBackground",
                    [](Scene& s) {
                        At(s, "Canvas/Joystick").GetComponent<Joystick>()->SetBackground(nullptr);
                    },
                    "the joystick's background: the Joystick has none"},
        MissingCase{
            "TwoButtonsOnTheHunterOffer",
            [](Scene& s) { At(s, "Canvas/BeTheHunterUI/HunterBtn/Icon").AddComponent<Button>(); },
            "the hunter offer's button: 2 Buttons under GameManager.BeTheHunterUI, "
            "expected one"},
        MissingCase{"NoList", [](Scene&) {},
                    "the buttons the scene generator lists for the bot: no file at "
                    "/nonexistent/game.bot.json (tools/build_scene.py writes it)",
                    "/nonexistent/game.bot.json"}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// A named pipe where the list should be would block the bot's first frame for ever.
TEST_F(BotTargetsTest, AListThatIsNotAFileStopsTheBotWithALine) {
    ScratchDir dir;
    const std::filesystem::path pipe = dir / "game.bot.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Start();
    BotPlayer::Settings settings;
    settings.targetsFile = pipe;
    BotPlayer& bot = scene->AddSystem<BotPlayer>(settings);
    Run(2);
    EXPECT_TRUE(bot.failed());
    EXPECT_TRUE(
        log.Contains(Resources::CannotRead(pipe, pipe.string() + " is not a regular file")));
    log.Clear();
}

}  // namespace
}  // namespace hh::test
