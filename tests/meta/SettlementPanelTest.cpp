// Opening a result: which sub-panel, which native frame, and when the level is counted.
#include <algorithm>

#include "ResultPanelFixture.h"
#include "core/GameSave.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/StoredGroups.h"

namespace hh::test {
namespace {

const char* const kSubPanels[] = {"HideWinPanel",  "SeekWinPanel",  "RaceWinPanel",
                                  "HideLosePanel", "SeekLosePanel", "RaceLosePanel"};

int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

// The lines that count a level: level-end reports, level-counter writes, button displays.
std::vector<std::string> Counting(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const std::string& e : events) {
        if (e.starts_with("analytics levelEnd") || e.starts_with("level ") ||
            e.starts_with("analytics event RV_ButtonShow"))
            out.push_back(e);
    }
    return out;
}

using Lines = std::vector<std::string>;

// ---- Sub-panels and native frames ----

struct OpenCase {
    Mode mode;
    bool win;
    const char* shown;
    NativeFrame frame;
};

class OpeningTest : public ResultPanelFixture, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningTest, ShowsOneSubPanelItsNativeFrameAndOnAWinTheInterstitial) {
    const OpenCase& c = GetParam();
    Build();
    for (const char* name : kSubPanels)
        Sub(name).SetActive(true);  // left over from earlier levels

    Open(c.mode, c.win, 1);

    for (const char* name : kSubPanels)
        EXPECT_EQ(Shown(name), std::string(name) == c.shown) << name;
    EXPECT_EQ(LastNativeFrame(), c.frame);
    EXPECT_EQ(Count(Events(), "ad interstitial IV_Success"), c.win ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryModeAndOutcome, OpeningTest,
    testing::Values(OpenCase{Mode::Hide, true, "HideWinPanel", NativeFrame::HideSuccess},
                    OpenCase{Mode::Hide, false, "HideLosePanel", NativeFrame::Lose},
                    OpenCase{Mode::Seek, true, "SeekWinPanel", NativeFrame::SeekSuccess},
                    OpenCase{Mode::Seek, false, "SeekLosePanel", NativeFrame::None},
                    OpenCase{Mode::Race, true, "RaceWinPanel", NativeFrame::RaceSuccess},
                    OpenCase{Mode::Race, false, "RaceLosePanel", NativeFrame::RaceLose}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.shown); });

// ---- Counting the result ----

struct CountCase {
    const char* name;
    Mode mode;
    bool win;
    Lines atOnce;   // counted when the result opens
    Lines counted;  // after the publisher's answers have arrived
    const char* sound;
    int mapWins;
    int owed;  // the plain payout, owed until a button pays it
};

class CountingTest : public ResultPanelFixture, public testing::WithParamInterface<CountCase> {};

TEST_P(CountingTest, WinsWaitForTheInterstitialAndReportTheLevelBeforeTheIncrement) {
    const CountCase& c = GetParam();
    auto groups = std::make_unique<StoredGroups>();
    const StoredGroups& stored = *groups;
    PlayerPrefs::SetStore(std::move(groups));
    PlayerPrefs::SetInt("LevelId", 5);
    GameSave::SetSceneIndex(2);
    Build();

    Open(c.mode, c.win, 2);
    EXPECT_EQ(Counting(Events()), c.atOnce);
    EXPECT_EQ(GameSave::GetLevelId(), 5);
    EXPECT_EQ(Effects(), c.win ? Lines{} : Lines{c.sound});
    EXPECT_EQ(GameSave::GetSceneWinTime(2), 0);
    EXPECT_EQ(GameSave::GetOwedGold(), c.win ? 0 : c.owed);

    Deliver();
    EXPECT_EQ(GameSave::GetOwedGold(), c.owed);
    EXPECT_EQ(Counting(Events()), c.counted);
    EXPECT_EQ(GameSave::GetLevelId(), c.win ? 6 : 5);
    EXPECT_EQ(Effects(), Lines{c.sound});
    EXPECT_EQ(GameSave::GetSceneWinTime(2), c.mapWins);
    for (int map : {0, 1, 3})
        EXPECT_EQ(GameSave::GetSceneWinTime(map), 0);
    // The map's win, the next level and the payout it owes are one change of the save.
    if (c.win) {
        StoredGroups::Group level{"LevelId", "OwedGold"};
        if (c.mapWins > 0)
            level.insert("SceneWinTime2");
        EXPECT_EQ(stored.GroupOf("LevelId"), level);
    }
}

const Lines kHideWin = {"analytics levelEnd 5 StageSucc", "level 6",
                        "analytics event RV_ButtonShow AD=RV_SuccessMore"};
const Lines kSeekWin = {"analytics levelEnd 5 StageSucc", "level 6",
                        "analytics event RV_ButtonShow AD=RV_SuccessStar"};
const Lines kHideLose = {"analytics levelEnd 5 StageFail",
                         "analytics event RV_ButtonShow AD=RV_FailHunter"};
const Lines kRaceLose = {"analytics levelEnd 5 StageFail"};

INSTANTIATE_TEST_SUITE_P(
    EveryModeAndOutcome, CountingTest,
    testing::Values(CountCase{"HiderWins", Mode::Hide, true, {}, kHideWin, "胜利", 1, 300},
                    CountCase{"HunterWins", Mode::Seek, true, {}, kSeekWin, "胜利", 1, 200},
                    CountCase{"RaceWon", Mode::Race, true, {}, kHideWin, "胜利", 0, 400},
                    CountCase{"HiderLoses", Mode::Hide, false, kHideLose, kHideLose, "失败", 0,
                              100},
                    // A lost hunter level reports nothing at all.
                    CountCase{"HunterLoses", Mode::Seek, false, {}, {}, "失败", 0, 200},
                    CountCase{"RaceLost", Mode::Race, false, kRaceLose, kRaceLose, "失败", 0, 400}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

using SettlementPanelTest = ResultPanelFixture;

// A publisher that never answers the success interstitial, or answers it only after the game
// stopped waiting, still lets the win count: once, with the plain payout owed.
TEST_F(SettlementPanelTest, AWinCountsOnceWhenTheInterstitialNeverAnswers) {
    Build();
    Open(Mode::Hide, true);
    Run(9 * 60);
    EXPECT_EQ(GameSave::GetLevelId(), 1);  // still waiting for the interstitial
    log.Expect("The interstitial IV_Success has not answered in 10 s; it counts as not shown.");
    Run(60 + 2);
    EXPECT_EQ(GameSave::GetLevelId(), 2);
    EXPECT_EQ(GameSave::GetOwedGold(), 300);
    EXPECT_EQ(Effects(), Lines{"胜利"});

    log.Expect("The interstitial IV_Success answered \"closed\" after it had ended");
    Deliver();  // the late answer
    EXPECT_EQ(GameSave::GetLevelId(), 2);
    EXPECT_EQ(Count(Events(), "level "), 1);
}

// Leaving the result before the interstitial answered counts the win then, and only then.
TEST_F(SettlementPanelTest, APendingWinCountsWhenThePlayerLeavesFirst) {
    Build();
    Open(Mode::Seek, true, 2);
    panel->CountPendingWin();
    EXPECT_EQ(GameSave::GetLevelId(), 2);
    EXPECT_EQ(GameSave::GetOwedGold(), 200);
    panel->CountPendingWin();
    Deliver();  // the interstitial closes: the win was counted already
    EXPECT_EQ(GameSave::GetLevelId(), 2);
    EXPECT_EQ(Count(Events(), "level "), 1);
}

TEST_F(SettlementPanelTest, RacePayoutIsAskedOfTheSubPanelOfTheOutcome) {
    Build();
    Open(Mode::Race, false, 1);
    EXPECT_EQ(panel->GetRaceCoinNum(false, false), 300);
    EXPECT_EQ(panel->GetRaceCoinNum(false, true), 300);
    EXPECT_EQ(panel->GetRaceCoinNum(true, false), 0);  // the win sub-panel was never filled
}

// ---- The publisher answering from its own thread ----

class ThreadedSettlementTest : public ResultPanelFixture {
protected:
    ThreadedSettlementTest() : ResultPanelFixture(/*threaded=*/true) {}
};

TEST_F(ThreadedSettlementTest, WinIsCountedOnTheMainThreadAfterTheInterstitialsAnswer) {
    Build();
    publisher->WaitUntilIdle();  // the SDK's start-up answer
    Run(1);

    Open(Mode::Hide, true);
    EXPECT_EQ(LastNativeFrame(), NativeFrame::HideSuccess);
    publisher->WaitUntilIdle();
    // The interstitial has closed on the publisher's thread; its callback waits in Loom.
    EXPECT_EQ(publisher->PendingAnswers(), 0u);
    EXPECT_EQ(GameSave::GetLevelId(), 1);
    EXPECT_TRUE(Counting(Events()).empty());

    Run(1);
    EXPECT_EQ(Counting(Events()), (Lines{"analytics levelEnd 1 StageSucc", "level 2",
                                         "analytics event RV_ButtonShow AD=RV_SuccessMore"}));
    EXPECT_EQ(GameSave::GetLevelId(), 2);
    EXPECT_EQ(GameSave::GetSceneWinTime(0), 1);
    EXPECT_EQ(Effects(), Lines{"胜利"});

    // The strip runs meanwhile; the multiplier button pays what it shows.
    Run(40);
    EXPECT_EQ(hideStrip->CurrentIndex, 0);
    EXPECT_EQ(hideStrip->OnAdBtnClick(), 300 * kSlotDigits[0]);
}

}  // namespace
}  // namespace hh::test
