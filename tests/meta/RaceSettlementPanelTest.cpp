// Race results: 200 plus 100 for every racer the ghost caught, plain or through the strip.
#include "ResultPanelFixture.h"

namespace hh::test {
namespace {

struct RaceCase {
    bool win;
    int caught;
    const char* aliveReward;
    int total;
};

class RaceRewardTest : public ResultPanelFixture, public testing::WithParamInterface<RaceCase> {};

TEST_P(RaceRewardTest, ShowsBaseCatchAndTotalRewardsAndPaysTheTotal) {
    const RaceCase& c = GetParam();
    Build();
    Open(Mode::Race, c.win, c.caught);
    Deliver();

    RaceSettlementPanel& sub = c.win ? *raceWin : *raceLose;
    EXPECT_EQ(sub.BaseReward->text(), "200");
    EXPECT_EQ(sub.AliveReward->text(), c.aliveReward);
    EXPECT_EQ(sub.CoinNum->text(), std::to_string(c.total));
    EXPECT_EQ(sub.TotalCoin, c.total);
    // Without a strip the advertisement pays what the plain button pays.
    EXPECT_EQ(panel->GetRaceCoinNum(c.win, false), c.total);
    EXPECT_EQ(panel->GetRaceCoinNum(c.win, true), c.total);
}

INSTANTIATE_TEST_SUITE_P(CaughtCounts, RaceRewardTest,
                         testing::Values(RaceCase{true, 0, "0", 200}, RaceCase{true, 2, "200", 400},
                                         RaceCase{true, 5, "500", 700},
                                         RaceCase{false, 0, "0", 200},
                                         RaceCase{false, 2, "200", 400}),
                         [](const testing::TestParamInfo<RaceCase>& info) {
                             return (info.param.win ? "Won" : "Lost") +
                                    std::to_string(info.param.caught);
                         });

using RaceSettlementPanelTest = ResultPanelFixture;

TEST_F(RaceSettlementPanelTest, StripMultipliesThreeHundredUntilTheInterstitialClosesThenTheTotal) {
    Build(/*raceWinStrip=*/true);
    Open(Mode::Race, true, 2);
    Run(32);  // first step: slot 0
    EXPECT_EQ(raceStrip->BaseNum, 300);
    EXPECT_EQ(raceWin->CoinNum->text(), "+" + std::to_string(300 * kSlotDigits[0]));

    Deliver();
    EXPECT_EQ(raceStrip->BaseNum, 400);
    EXPECT_EQ(raceWin->AliveReward->text(), "200");
    Run(31);  // second step: slot 1
    ASSERT_EQ(raceStrip->CurrentIndex, 1);
    EXPECT_EQ(raceWin->CoinNum->text(), "+" + std::to_string(400 * kSlotDigits[1]));
    // The advertisement pays the number in the coin text ("+" accepted), the plain button 400.
    EXPECT_EQ(panel->GetRaceCoinNum(true, true), 400 * kSlotDigits[1]);
    EXPECT_EQ(panel->GetRaceCoinNum(true, false), 400);

    // The next opening starts from the base amount again.
    Close();
    Open(Mode::Race, true, 0);
    EXPECT_EQ(raceStrip->BaseNum, 300);
}

}  // namespace
}  // namespace hh::test
