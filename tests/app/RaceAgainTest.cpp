// "Race again" on the lost race's card, in the shipped game: one tap, one advertisement, and the
// race starts over from its preparation.
#include <algorithm>

#include "GameSceneFixture.h"
#include "flow/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hh::test {
namespace {

class RaceAgainTest : public GameSceneFixture {
protected:
    static int Count(const std::vector<std::string>& lines, const std::string& part) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }
};

TEST_F(RaceAgainTest, OneTapAsksForOneAdvertisementAndRestartsTheRace) {
    PlayerPrefs::SetInt("LevelId", 3);
    PlayerPrefs::SetInt("RaceGuide", 1);
    Start();
    GameManager& gm = GameManager::Instance();
    ASSERT_EQ(gm.InnerType(), GameMode::Race);
    gm.InnerGameStartTranstion();
    Run(6 * 60);
    ASSERT_EQ(gm.RaceStage(), RaceStage::Moving);
    // Eaten, and the revive offer ran out: the race is lost.
    gm.SetIsWin(false);
    gm.SetRaceStage(RaceStage::Settlement);
    Run(2);
    ASSERT_TRUE(Shown("Canvas/SettlementUI/RaceLosePanel/Card/AdBtn"));
    const int before = Count(Events(), "ad rewarded");

    Tap("Canvas/SettlementUI/RaceLosePanel/Card/AdBtn");
    SettleAds();
    Run(60);
    SettleAds();

    std::vector<std::string> events = Events();
    EXPECT_EQ(Count(events, "ad rewarded") - before, 1);
    EXPECT_EQ(Count(events, "ad rewarded RV_FailHunter earned"), 1);
    EXPECT_EQ(Count(events, "RV_Revive"), 0);
    EXPECT_EQ(gm.RaceStage(), RaceStage::Prepare);
    EXPECT_TRUE(gm.IsWin());
}

}  // namespace
}  // namespace hh::test
