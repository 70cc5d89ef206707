// The multiplier strip: a marker stepping along the slots every half second, music while it
// is on screen, and the advertisement button paying the amount on display.
#include "ResultPanelFixture.h"

namespace hh::test {
namespace {

using Lines = std::vector<std::string>;

std::string Coins(int amount) {
    return "+" + std::to_string(amount);
}

using HideSettlementWinMultipleTest = ResultPanelFixture;

TEST_F(HideSettlementWinMultipleTest, OpensOnTheLastSlotAndFirstStepsToSlotZero) {
    Build();
    // Left over from an earlier opening.
    hideStrip->BaseNum = 700;
    hideStrip->CurrentIndex = 2;
    hideStrip->IsFrozen = true;

    Open(Mode::Hide, true);
    EXPECT_EQ(hideStrip->CurrentIndex, 6);
    EXPECT_EQ(hideStrip->BaseNum, 300);
    EXPECT_FALSE(hideStrip->IsFrozen);
    EXPECT_EQ(Music(), Lines{"转盘"});

    Run(29);  // under half a second: the label keeps what the scene gave it
    EXPECT_EQ(hideStrip->CurrentIndex, 6);
    EXPECT_EQ(hideStrip->CoinLab->text(), "+999");

    Run(3);
    EXPECT_EQ(hideStrip->CurrentIndex, 0);
    EXPECT_EQ(hideStrip->CoinLab->text(), Coins(300 * kSlotDigits[0]));
    EXPECT_EQ(hideStrip->MultipleSign->localPosition(), glm::vec3(-300.f, -20.f, 0.f));
}

TEST_F(HideSettlementWinMultipleTest, AStripOnScreenWhileTheGameIsTornDownLeavesWithoutAnError) {
    Build();
    Open(Mode::Hide, true);
    Run(1);
    // A window closed on a result card: the sound manager goes first, then the strip.
    scene->Destroy(sound->gameObject());
    Run(1);
    hideStrip->gameObject().SetActive(false);
    EXPECT_FALSE(hideStrip->isActiveAndEnabled());
}

TEST_F(HideSettlementWinMultipleTest, StepsEveryHalfSecondAndWrapsAfterTheLastSlot) {
    Build();
    Open(Mode::Hide, true);
    int lastIndex = hideStrip->CurrentIndex;
    int framesSinceStep = 0;
    std::vector<int> visited;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        Run(1);
        ++framesSinceStep;
        if (hideStrip->CurrentIndex == lastIndex)
            continue;
        // More than 0.5 s: 31 frames, or 30 when the clock's rounding lands just past it.
        EXPECT_GE(framesSinceStep, 30) << "step " << visited.size();
        EXPECT_LE(framesSinceStep, 31) << "step " << visited.size();
        lastIndex = hideStrip->CurrentIndex;
        framesSinceStep = 0;
        visited.push_back(lastIndex);
        const int slot = lastIndex;
        EXPECT_EQ(hideStrip->CoinLab->text(), Coins(300 * kSlotDigits[slot]));
        EXPECT_EQ(hideStrip->MultipleSign->localPosition().x, -300.f + 100.f * slot);
    }
    ASSERT_GE(visited.size(), 9u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 9),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
}

TEST_F(HideSettlementWinMultipleTest,
       AdButtonFreezesTheStripAndPaysThreeHundredTimesTheDigitShown) {
    Build();
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(slot);
        Open(Mode::Hide, true);
        Run(32);  // the first step leaves slot 6 for slot 0
        while (hideStrip->CurrentIndex != slot)
            Run(1);
        EXPECT_EQ(hideStrip->OnAdBtnClick(), 300 * kSlotDigits[slot]);
        EXPECT_TRUE(hideStrip->IsFrozen);
        Run(120);
        EXPECT_EQ(hideStrip->CurrentIndex, slot);
        EXPECT_EQ(hideStrip->CoinLab->text(), Coins(300 * kSlotDigits[slot]));
        Close();
    }
}

TEST_F(HideSettlementWinMultipleTest, AdButtonBeforeTheFirstStepPaysTheSceneLabel) {
    Build();
    Open(Mode::Hide, true);
    EXPECT_EQ(hideStrip->OnAdBtnClick(), 999);
}

TEST_F(HideSettlementWinMultipleTest, MusicStopsWhenThePanelCloses) {
    Build();
    Open(Mode::Hide, true);
    Close();
    EXPECT_TRUE(Music().empty());
    ASSERT_FALSE(audio->events().empty());
    EXPECT_EQ(audio->events().back().kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(audio->events().back().source, "Music");
}

// Sub-panels keep their state between levels, so a strip left on screen wakes with the panel
// and is hidden again; the strip of the new result must keep its music.
struct SwitchCase {
    const char* name;
    Mode first;
    Mode second;
    bool secondWin;
    bool music;
};

class StripMusicTest : public ResultPanelFixture, public testing::WithParamInterface<SwitchCase> {};

TEST_P(StripMusicTest, PlaysExactlyWhileAStripIsOnScreen) {
    const SwitchCase& c = GetParam();
    Build(/*raceWinStrip=*/true);
    Open(c.first, true);
    Deliver();
    Close();
    Open(c.second, c.secondWin);
    EXPECT_EQ(Music(), c.music ? Lines{"转盘"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    LevelAfterLevel, StripMusicTest,
    testing::Values(SwitchCase{"RaceWinThenHideWin", Mode::Race, Mode::Hide, true, true},
                    SwitchCase{"HideWinThenRaceWin", Mode::Hide, Mode::Race, true, true},
                    SwitchCase{"HideWinThenHideLoss", Mode::Hide, Mode::Hide, false, false},
                    SwitchCase{"RaceWinThenHunterWin", Mode::Race, Mode::Seek, true, false}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hh::test
