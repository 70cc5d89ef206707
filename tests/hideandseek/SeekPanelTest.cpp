// The hunter's HUD through the stick: the guess slider fills in one second after a release on
// a prop and starts over on a touch; the found or missed picture and the markers follow.
#include "RoundFixture.h"
#include "hideandseek/SeekLeftItem.h"
#include "platform/ui/Image.h"

namespace hh::test {
namespace {

// Each test starts in the Seek stage with the hunter aimed at the first NPC's prop and the stick
// still held, so its first TouchUp is the release that begins a guess.
class SeekPanelTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        Build();
        RunToRoleChosen(Player());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on in the
        // wrong stage or without an aimed prop.
        ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::Seek; }, 4.0));
        hider = Npcs().front()->m_HideObj.TryGet();
        ASSERT_TRUE(TurnToward(*hider));
    }
    float Fill() const { return seekPanel->m_SeekSlider->fillAmount(); }
    static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }

    HideObject* hider = nullptr;
};

TEST_F(SeekPanelTest, ALetGoOnAPropFillsTheSliderInOneSecondAndStartsTheGuess) {
    EXPECT_TRUE(Shown(seekPanel->m_CenterImg));
    EXPECT_FALSE(seekPanel->m_IsSliding);
    TouchUp();  // the frame of the release
    EXPECT_TRUE(seekPanel->m_IsSliding);
    EXPECT_FALSE(Shown(seekPanel->m_CenterImg));
    EXPECT_EQ(gm->SeekTarget.TryGet(), &hider->gameObject());
    // The frame of the release already counts: 1/60 now, 30/60 after 29 more frames, 59/60 after
    // the next 29, and the guess starts on the sixtieth.
    EXPECT_NEAR(Fill(), 1.f / 60.f, 1e-5);
    Run(29);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4);
    Run(29);
    EXPECT_EQ(Stage(), HideStage::Seek);
    Run(1);  // sixty frames of filling
    EXPECT_EQ(Stage(), HideStage::MoveToSeek);
    EXPECT_FALSE(seekPanel->m_IsSliding);
    // The slider is emptied in the same frame that starts the guess, so a full slider is not seen
    // here.
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_FALSE(Shown(seekPanel->m_CenterImg));
    EXPECT_FALSE(Shown(seekPanel->m_TipLab));
    EXPECT_FALSE(joystick->gameObject().activeSelf());
}

TEST_F(SeekPanelTest, ATouchStopsTheSliderAndTheNextLetGoStartsItFromEmpty) {
    TouchUp();
    Run(40);
    TouchDown();
    EXPECT_FALSE(seekPanel->m_IsSliding);
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_TRUE(Shown(seekPanel->m_CenterImg));
    RunSeconds(1.5);  // held: no guess
    EXPECT_EQ(Stage(), HideStage::Seek);

    TouchUp();
    Run(40);
    // The release frame and 40 more make 41. Had the first 41 frames been kept, the sum would have
    // passed sixty and the stage would have changed already.
    EXPECT_NEAR(Fill(), 41.f / 60.f, 1e-4);
    EXPECT_EQ(Stage(), HideStage::Seek);
    // 41 + 19 = 60 frames since the second release.
    Run(19);
    EXPECT_EQ(Stage(), HideStage::MoveToSeek);
}

TEST_F(SeekPanelTest, TheFoundPictureShowsAfterTheLungeAndTheMarkerAfterIt) {
    TouchUp();
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::MoveToSeek; }, 1.5));
    // Ends one frame short of a second, so the next single frame pins down when the picture
    // appears.
    RunSeconds(1.0 - kDt);
    EXPECT_FALSE(Shown(seekPanel->m_FindImg));
    Run(1);
    EXPECT_TRUE(Shown(seekPanel->m_FindImg));
    EXPECT_FALSE(Shown(seekPanel->m_NoFindImg));
    // The first find goes to the first marker, which must stay normal while the picture is up.
    SeekLeftItem& marker = *seekPanel->m_ItemList[0];
    EXPECT_TRUE(Shown(marker.m_NormalImg));
    EXPECT_FALSE(Shown(marker.m_FindImg));

    RunSeconds(0.8);
    EXPECT_FALSE(Shown(seekPanel->m_FindImg));
    EXPECT_FALSE(Shown(seekPanel->m_NoFindImg));
    EXPECT_TRUE(Shown(marker.m_FindImg));
    EXPECT_TRUE(Shown(marker.m_SureImg));
    EXPECT_TRUE(Shown(seekPanel->m_CenterImg));
    EXPECT_TRUE(Shown(seekPanel->m_TipLab));
    EXPECT_EQ(Stage(), HideStage::Seek);
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    // One guess changes one marker, so the rest must show the normal picture alone.
    for (size_t i = 1; i < seekPanel->m_ItemList.size(); ++i) {
        const SeekLeftItem& untouched = *seekPanel->m_ItemList[i];
        EXPECT_TRUE(Shown(untouched.m_NormalImg) && !Shown(untouched.m_FindImg) &&
                    !Shown(untouched.m_ErrorImg) && !Shown(untouched.m_SureImg))
            << i;
    }
}

}  // namespace
}  // namespace hh::test
