// The race HUD's countdowns, signs, tutorial tip and revive offer, and the stand-alone
// 3-2-1 panel, frame by frame.

#include "RaceFixture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/RaceCountDownPanel.h"

namespace hh::test {
namespace {

// Each test calls the race HUD directly, advances the scene frame by frame, then reads back texts,
// colours, active flags and the times at which sounds played. SetUp builds the course first and
// switches the panel on afterwards, so a test begins with a freshly opened HUD. The two countdowns
// share one parameterised test, while the revive offer is followed through the race stage into the
// recorded settlement. The last test makes a panel of its own and needs only the scene's clock.
class RaceGamePanelTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Build();
        hud->gameObject().SetActive(true);
    }
    // This reads the object's own flag, so a hidden parent cannot make a sign look cleared.
    bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    bool NumberShown() { return hud->CountDownText->gameObject().activeSelf(); }
    std::string Number() { return hud->CountDownText->text(); }
};

TEST_F(RaceGamePanelTest, OpeningClearsThePanel) {
    hud->ShowFindingTip();
    hud->ShowGameSlider();
    hud->ShowWaitReplayPanel();
    hud->gameObject().SetActive(false);
    hud->gameObject().SetActive(true);
    for (const Ref<GameObject>& o :
         {hud->FindingTip, hud->GoTip, hud->HideTip, hud->WaitReplayPanel})
        EXPECT_FALSE(Shown(o)) << o->name();
    EXPECT_FALSE(NumberShown());
    EXPECT_FALSE(hud->GameSlider->gameObject().activeSelf());
    EXPECT_FALSE(hud->TipPanel->gameObject().activeSelf());
    // Six seconds outlast the offer's five one-second numbers, so a count still running would have
    // reached zero by now.
    RunSeconds(6.0);  // the offer's count stopped with the panel: the race goes on
    EXPECT_EQ(Stage(), RaceStage::Prepare);
}

struct CountDownCase {
    const char* name;
    bool start;  // the start countdown, else the warning before a look
    Color color;
    const char* sign;
    const char* sound;
};

class CountDowns : public RaceGamePanelTest, public ::testing::WithParamInterface<CountDownCase> {};

TEST_P(CountDowns, ShowThreeTwoOneThenTheSignForASecond) {
    const CountDownCase& c = GetParam();
    Ref<GameObject> sign = c.start ? hud->GoTip : hud->HideTip;
    const double start = Now();
    if (c.start)
        hud->ShowGoCountDown();
    else
        hud->ShowHideCountDown();
    // No frame has run since the call, so the clip must start with the call itself.
    EXPECT_EQ(Plays("CountDown").size(), 1u);
    EXPECT_EQ(hud->CountDownText->color().r, c.color.r);
    EXPECT_EQ(hud->CountDownText->color().g, c.color.g);
    // Each pass checks the number at the start and the middle of its second. Three passes of 30 +
    // 30 frames make 180, which puts the sign at 3.0 s.
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_TRUE(NumberShown());
        EXPECT_EQ(Number(), number);
        RunSeconds(0.5);
        EXPECT_EQ(Number(), number);  // growing for its second
        EXPECT_GT(hud->CountDownText->transform().localScale().x, 1.2f);
        RunSeconds(0.5);
    }
    EXPECT_FALSE(NumberShown());
    EXPECT_TRUE(Shown(sign));
    ASSERT_EQ(Plays(c.sound).size(), 1u);
    EXPECT_NEAR(Plays(c.sound)[0] - start, 3.0, 2.0 / 60.0);
    // 1.05 s is 63 frames, three more than the second the sign stays up.
    RunSeconds(1.05);
    EXPECT_FALSE(Shown(sign));

    // The sign is not shrunk back: the next time it shows at full size and does not grow.
    EXPECT_FLOAT_EQ(sign->transform().localScale().x, RaceGamePanel::kStepScale);
    c.start ? hud->ShowGoCountDown() : hud->ShowHideCountDown();
    // 183 frames end three frames after the sign appears, too early for a sign that had to grow
    // again to be at full size.
    RunSeconds(3.05);
    EXPECT_TRUE(Shown(sign));
    EXPECT_FLOAT_EQ(sign->transform().localScale().x, RaceGamePanel::kStepScale);
}

// The lambda turns the case name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CountDowns,
    ::testing::Values(CountDownCase{"Start", true, Color(0, 1, 0, 1), "GoTip", "倒计时1下"},
                      CountDownCase{"Warning", false, Color(1, 0, 0, 1), "HideTip", "警报"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceGamePanelTest, TheReviveOfferShowsItsCloseButtonFromTwoAndEndsTheRaceAtZero) {
    StartRace();
    gm->SetIsWin(false);             // as the eaten player leaves it
    SetStage(RaceStage::WaitReply);  // shows the offer
    EXPECT_EQ(hud->ReplayCountDownText->color().g, 0.f);
    for (const char* number : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(hud->ReplayCountDownText->text(), number);
        // Comparing as text works because every number here is a single digit: "3" <= "2" is false
        // and "1" <= "2" is true. A "10" would wrongly sort before "2".
        bool late = std::string(number) <= "2";
        EXPECT_EQ(hud->ReplayCloseBtn->gameObject().activeSelf(), late) << number;
        EXPECT_EQ(Stage(), RaceStage::WaitReply);
        RunSeconds(1.0);
    }
    // Five passes already used 300 frames, and these two give the count room to reach zero.
    Run(2);
    EXPECT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_FALSE(Shown(hud->WaitReplayPanel));
    EXPECT_EQ(settlement->shown, std::vector<std::string>{"lose 0"});
}

TEST_F(RaceGamePanelTest, ClosingTheOfferEndsTheRaceOnceAndItsCountStops) {
    StartRace();
    SetStage(RaceStage::WaitReply);  // shows the offer
    // After 3.1 s the numbers 5, 4 and 3 are over and 2 is showing, the first at which the close
    // button is active.
    RunSeconds(3.1);
    ASSERT_TRUE(hud->ReplayCloseBtn->gameObject().activeSelf());
    hud->ReplayCloseBtn->onClick().Invoke();
    EXPECT_EQ(Stage(), RaceStage::Settlement);
    EXPECT_FALSE(Shown(hud->WaitReplayPanel));
    // About 1.9 s of the offer were left, so a surviving count would run out here and settle the
    // race a second time.
    RunSeconds(3.0);
    EXPECT_EQ(settlement->shown.size(), 1u);
}

TEST_F(RaceGamePanelTest, OnlyTheNewestTipCallbackRunsOnTheTap) {
    int first = 0, second = 0;
    hud->ShowGuideTip([&] { ++first; });
    // A second tip replaces the waiting callback instead of queueing behind it.
    hud->ShowGuideTip([&] { ++second; });
    EXPECT_TRUE(hud->TipPanel->gameObject().activeSelf());
    hud->TipPanel->onClick().Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(hud->TipPanel->gameObject().activeSelf());
}

TEST_F(RaceGamePanelTest, ProgressGoesToTheSliderUnclampedAndSilently) {
    int changes = 0;
    hud->GameSlider->onValueChanged().AddListener([&](float) { ++changes; });
    hud->UpdateGameSlider(0.25f);
    EXPECT_FLOAT_EQ(hud->GameSlider->value(), 0.25f);
    hud->UpdateGameSlider(1.3f);  // the slider itself shows it as full
    EXPECT_FLOAT_EQ(hud->GameSlider->value(), 1.f);
    EXPECT_EQ(changes, 0);
}

TEST_F(RaceGamePanelTest, TheStandAlonePanelCountsThreeTwoOneAndHidesItself) {
    GameObject& panel = Obj("RaceCountDown", nullptr, false);
    // The label gets the name the panel class publishes, and both are put together while the panel
    // is inactive, so the first showing finds them complete.
    Text& label = Obj(RaceCountDownPanel::kLabelName, &panel).AddComponent<Text>();
    panel.AddComponent<RaceCountDownPanel>();
    // The second showing proves that the count starts again from 3 after the panel has hidden
    // itself.
    for (int showing = 0; showing < 2; ++showing) {
        panel.SetActive(true);
        for (const char* number : {"3", "2", "1"}) {
            EXPECT_TRUE(panel.activeSelf());
            EXPECT_EQ(label.text(), number);
            RunSeconds(1.0);
        }
        Run(1);
        EXPECT_FALSE(panel.activeSelf()) << showing;
    }
}

}  // namespace
}  // namespace hh::test
