// The save format: raw keys in the store after a sequence of writes.
#include <limits>

#include "CoreFixture.h"
#include "core/GameSave.h"
#include "platform/log/LogCapture.h"

namespace hh::test {
namespace {

using GameSaveTest = CoreFixture;

// Reads each value before anything has been written, so these are the getters' own defaults. The
// level is the one that starts from 1; the others start from 0, and the gold label already shows
// "0" once the scene is built.
TEST_F(GameSaveTest, FreshInstallDefaults) {
    Build();
    EXPECT_EQ(GameSave::GetGold(), 0);
    EXPECT_EQ(GameSave::GetLevelId(), 1);
    EXPECT_EQ(GameSave::GetSceneIndex(), 0);
    EXPECT_EQ(GameSave::GetBossSkin(), 0);
    EXPECT_EQ(GameSave::GetGuideStage(), 0);
    EXPECT_EQ(GameSave::GetMuted(), 0);
    EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(), "0");
}

// Writes through GameSave but reads back from PlayerPrefs by literal key. A key renamed
// consistently in both getter and setter would pass a round trip yet lose every existing save;
// here it fails.
TEST_F(GameSaveTest, WritesLandUnderTheExactKeys) {
    Build();
    GameSave::AddLevelId(1);
    GameSave::AddGold(300);
    GameSave::AddGold(-120);
    GameSave::SetSceneIndex(2);
    GameSave::SetSkinShopItem(12, 3);
    GameSave::SetSceneShopItem(0, 500);
    GameSave::SetBossSkin(1);
    // Called twice so that the counter is seen to add up: ScenePlayTime3 ends at 2, while
    // SceneWinTime3, with its single call, ends at 1.
    GameSave::AddScenePlayTime(3);
    GameSave::AddScenePlayTime(3);
    GameSave::AddSceneWinTime(3);
    GameSave::AddRaceGameTime();
    GameSave::SetRaceGuideDone();
    GameSave::SetGuideStage(21);
    GameSave::SetMuted(1);

    // The level goes from its default 1 to 2, and gold goes 0 + 300 - 120 = 180. Shop items and
    // per-scene counters carry their index at the end of the key.
    const std::pair<const char*, int> expected[] = {
        {"LevelId", 2},          {"Gold", 180},    {"SceneIndex", 2},     {"SkinShopItem12", 3},
        {"SceneShopItem0", 500}, {"BossSkin", 1},  {"ScenePlayTime3", 2}, {"SceneWinTime3", 1},
        {"RaceGameTime", 1},     {"RaceGuide", 1}, {"Guidestage", 21},    {"Mute", 1},
    };
    for (const auto& [key, value] : expected) {
        // Checks presence first, so a key that was never written is reported by name instead of as
        // a wrong number.
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
    }
    // Keys are case-sensitive: the guide stage is stored with a small "s", and the spelling with a
    // capital must not appear beside it.
    EXPECT_FALSE(PlayerPrefs::HasKey("GuideStage"));
    // Every gold write refreshed the head bar.
    EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(), "180");
    auto events = Events();
    // The log lines carry the signed change and the balance after it, so the order of the two gold
    // writes shows in them.
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 level 2"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 gold +300 = 300"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 gold -120 = 180"), events.end());
}

// Any stored value other than 1 reads as not done, even 2. Marking it done overwrites the 2 with 1
// rather than adding to it.
TEST_F(GameSaveTest, RaceGuideCountsOnlyWhenExactlyOne) {
    Build();
    PlayerPrefs::SetInt("RaceGuide", 2);
    EXPECT_FALSE(GameSave::IsRaceGuideDone());
    GameSave::SetRaceGuideDone();
    EXPECT_TRUE(GameSave::IsRaceGuideDone());
}

// Stored balances that play cannot produce, and payouts on top of them: the sums stop at the
// ends of the range, a negative balance shows as 0 and is logged, nothing wraps.
TEST_F(GameSaveTest, GoldNeverWrapsAndNeverShowsNegative) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int stored;
        int delta;
        int expected;
        // Log lines expected over the whole case: the read, the AddGold and the reads after it.
        size_t logLines;
    };
    // With 100 left to the top, a payout of 300 stops at the maximum. A stored -500 counts as 0
    // before the payout, so 300 are paid in full and the result is not -200. A price of 300 on 100
    // would give -200 and is held at 0.
    const Case cases[] = {
        {"payout on a full purse", kMax, 300, kMax, 0},
        {"payout near the top", kMax - 100, 300, kMax, 0},
        {"payout on a negative balance", -500, 300, 300, 1},
        {"price above the balance", 100, -300, 0, 1},
        // the negative balance, then the write below 0
        {"lowest balance minus a price", std::numeric_limits<int>::min(), -1, 0, 2},
    };
    Build();
    // Needs this-> only for clarity here; inside the loop a local LogCapture of the same name
    // hides the fixture's log.
    this->log.Expect("negative gold balance");
    this->log.Expect("Gold cannot go below 0");
    for (const Case& c : cases) {
        // Goes straight to the store, because AddGold would clamp such balances.
        PlayerPrefs::SetInt("Gold", c.stored);
        // A fresh capture for each case keeps the line count from running on into the next one.
        LogCapture log;
        EXPECT_GE(GameSave::GetGold(), 0) << c.what;
        GameSave::AddGold(c.delta);
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), c.expected) << c.what;
        EXPECT_EQ(GameSave::GetGold(), c.expected) << c.what;
        EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(),
                  std::to_string(c.expected))
            << c.what;
        EXPECT_EQ(log.Entries().size(), c.logLines) << c.what;
    }
}

// Levels start at 1 and only grow: a negative stored level is damage, read as level 1 with one
// line, and the next win stores 2.
TEST_F(GameSaveTest, ANegativeLevelReadsAsTheFirstLevel) {
    Build();
    this->log.Expect("a negative level");
    // The lowest int is included because it has no positive counterpart, so negating it to repair
    // the level would overflow.
    for (int stored : {-1, -3, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("LevelId", stored);
        LogCapture log;
        EXPECT_EQ(GameSave::GetLevelId(), 1);
        // The second read of the same damaged value must stay silent, which keeps the count below
        // at one line.
        EXPECT_EQ(GameSave::GetLevelId(), 1);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries().front().message.find(std::to_string(stored)), std::string::npos);
        // Adds to the level as read, not as stored: from -3 the result is 1 + 1 = 2 and not -2.
        GameSave::AddLevelId(1);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 2);
    }
}

// Adding 1 to the largest int is undefined behaviour in C++, so each counter has to hold at the
// top instead of wrapping to a negative number.
TEST_F(GameSaveTest, CountersStopAtTheTopOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Build();
    PlayerPrefs::SetInt("LevelId", kMax);
    GameSave::AddLevelId(1);
    EXPECT_EQ(GameSave::GetLevelId(), kMax);
    PlayerPrefs::SetInt("RaceGameTime", kMax);
    GameSave::AddRaceGameTime();
    EXPECT_EQ(GameSave::GetRaceGameTime(), kMax);
    PlayerPrefs::SetInt("ScenePlayTime1", kMax);
    GameSave::AddScenePlayTime(1);
    EXPECT_EQ(GameSave::GetScenePlayTime(1), kMax);
}

}  // namespace
}  // namespace hh::test
