// Hunter results: one found or missed icon per attempt and the "+N" coin text.
#include "ResultPanelFixture.h"

namespace hh::test {
namespace {

// The coin text is 100 for each find with a plus sign in front, also for none: 0 gives "+0" and 3
// gives "+300".
struct SeekCase {
    bool win;
    int found;
    const char* coins;
};

class HunterIconTest : public ResultPanelFixture, public testing::WithParamInterface<SeekCase> {};

TEST_P(HunterIconTest, ShowsAFoundIconForEachFindAndAMissedIconForTheRest) {
    const SeekCase& c = GetParam();
    Build();
    Open(Mode::Seek, c.win, c.found);
    Deliver();

    EXPECT_EQ(seek->CoinNum->text(), c.coins);
    for (int k = 0; k < kSeekSlots; ++k) {
        SCOPED_TRACE(k);
        // Finds fill the slots from the left. With one find, slot 0 shows its found icon and the
        // later slots their missed icons, so the two icons of a slot are never both on or both
        // off.
        EXPECT_EQ(seek->FindImgList[k]->activeSelf(), k < c.found);
        EXPECT_EQ(seek->NoFindImgList[k]->activeSelf(), k >= c.found);
    }
}

INSTANTIATE_TEST_SUITE_P(FoundCounts, HunterIconTest,
                         testing::Values(SeekCase{true, 0, "+0"}, SeekCase{true, 1, "+100"},
                                         SeekCase{true, 3, "+300"},
                                         // The icons are set on the hidden win sub-panel too.
                                         SeekCase{false, 2, "+200"}),
                         [](const testing::TestParamInfo<SeekCase>& info) {
                             // Outcome and count together keep the names unique, as googletest
                             // requires: Won0, Won1, Won3, Lost2.
                             return (info.param.win ? "Won" : "Lost") +
                                    std::to_string(info.param.found);
                         });

using SeekSettlementPanelTest = ResultPanelFixture;

TEST_F(SeekSettlementPanelTest, HunterIconsOfAnEarlierLevelAreReplaced) {
    Build();
    Open(Mode::Seek, true, 3);
    Deliver();
    Close();
    // Going from three finds down to one means found icons 1 and 2 have to be switched off again.
    // There is no Deliver after this opening, so text and icons must be right before the publisher
    // answers.
    Open(Mode::Seek, true, 1);
    EXPECT_EQ(seek->CoinNum->text(), "+100");
    EXPECT_TRUE(seek->FindImgList[0]->activeSelf());
    EXPECT_FALSE(seek->FindImgList[1]->activeSelf());
    EXPECT_TRUE(seek->NoFindImgList[2]->activeSelf());
}

}  // namespace
}  // namespace hh::test
