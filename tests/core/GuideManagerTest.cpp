// The first-time tutorial: prompts, continuations and persistence on completion only.
#include "CoreFixture.h"

namespace hh::test {
namespace {

using GuideTest = CoreFixture;

TEST_F(GuideTest, DragPromptClosesOnFirstTouchAndIsRemembered) {
    Build();
    EXPECT_TRUE(guide->CheckGuide(GuideStage::StartDrag));
    EXPECT_TRUE(Shown("Canvas/Guide"));
    EXPECT_TRUE(Shown("Canvas/Guide/Start"));
    guide->FinshGudieStage(GuideStage::StartDrag);
    EXPECT_FALSE(Shown("Canvas/Guide"));
    // Finished stages are kept as a bit mask, and the drag prompt is bit 1.
    EXPECT_EQ(guide->m_DoneStages, 1);
    EXPECT_FALSE(guide->CheckGuide(GuideStage::StartDrag));
    EXPECT_FALSE(PlayerPrefs::HasKey("Guidestage"));  // nothing persisted before completion
}

TEST_F(GuideTest, TipHoldsTheContinuationUntilItsButton) {
    Build();
    int launches = 0;
    // CheckGuide returns true when it puts up a prompt, and then keeps the continuation until the
    // prompt is finished.
    EXPECT_TRUE(guide->CheckGuide(GuideStage::Trampline, [&] { ++launches; }));
    EXPECT_EQ(guide->m_TipLab->text(), "Jumppad launches you to a certain spot");
    EXPECT_EQ(launches, 0);
    // A second prompt while one is up runs its continuation at once.
    int other = 0;
    // False means no prompt was shown. The continuation still runs, otherwise the action behind it
    // would be lost.
    EXPECT_FALSE(guide->CheckGuide(GuideStage::StopChange, [&] { ++other; }));
    EXPECT_EQ(other, 1);
    guide->m_TipButton->onClick().Invoke();
    EXPECT_EQ(launches, 1);
    // Only the bit of the tip that was closed, 2, is set; the stage that found the screen taken is
    // not marked as seen and can still be taught later.
    EXPECT_EQ(guide->m_DoneStages, 2);
}

// The first three stages are finished by direct calls and the fourth by its button. The closing
// prompt and the hide UI wait for all four, in whatever way each one ended.
TEST_F(GuideTest, FourTeachingStagesOpenTheClosingPrompt) {
    Build();
    for (GuideStage s : {GuideStage::StartDrag, GuideStage::Trampline, GuideStage::StopChange}) {
        guide->CheckGuide(s);
        guide->FinshGudieStage(s);
    }
    EXPECT_FALSE(gm->HideUI->activeSelf());
    guide->CheckGuide(GuideStage::SafeOutline);
    EXPECT_EQ(guide->m_TipLab->text(), "Green outline indicates a good hiding spot");
    guide->m_TipButton->onClick().Invoke();
    EXPECT_TRUE(Shown("Canvas/Guide/Finish"));
    EXPECT_TRUE(gm->HideUI->activeSelf());
    guide->FinshGudieStage(GuideStage::BeginHide);
    EXPECT_TRUE(guide->m_IsFinshed);
    // All five bits: 1 for the drag, 2 for the jump pad, 16 for the closing stage and 12 for the
    // other two together.
    EXPECT_EQ(PlayerPrefs::GetInt("Guidestage"), 31);
}

TEST_F(GuideTest, FirstHidePhaseEndCompletesTheTutorialWithWhatWasSeen) {
    Build();
    guide->CheckGuide(GuideStage::StartDrag);
    guide->FinshGudieStage(GuideStage::StartDrag);
    guide->FinshGudieStage(GuideStage::BeginHide);
    // 1 for the drag plus 16 for BeginHide. The stages never shown stay out of the mask, yet the
    // tutorial counts as complete.
    EXPECT_EQ(PlayerPrefs::GetInt("Guidestage"), 17);
    int ran = 0;
    EXPECT_FALSE(guide->CheckGuide(GuideStage::Trampline, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);  // after the tutorial the launch happens at once
}

TEST_F(GuideTest, StoredCompletionStartsFinished) {
    // Must come before Build, so that the stored completion is there when the guide starts up.
    FinishTutorial();
    Build();
    EXPECT_TRUE(guide->m_IsFinshed);
    EXPECT_FALSE(guide->CheckGuide(GuideStage::StartDrag));
}

}  // namespace
}  // namespace hh::test
