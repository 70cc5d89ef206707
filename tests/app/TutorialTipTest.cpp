// A tutorial tip of the shipped scene reads as something to tap and closes at any touch, on
// the card or anywhere else on the screen; what it held back runs then.
#include "GameSceneFixture.h"
#include "core/GuideManager.h"
#include "core/GuideStage.h"
#include "platform/input/Input.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

using TutorialTipTest = GameSceneFixture;

TEST_F(TutorialTipTest, AnyTouchClosesATipAndRunsWhatItHeldBack) {
    Start();
    GuideManager& guide = *scene->FindObjectOfType<GuideManager>();
    const glm::vec2 places[] = {
        {Screen::width() / 2.f, Screen::height() / 2.f},     // on the card
        {20.f, 20.f},                                        // a bottom corner
        {Screen::width() - 20.f, Screen::height() * 0.75f},  // the side, up high
    };
    const GuideStage stages[] = {GuideStage::StopChange, GuideStage::SafeOutline,
                                 GuideStage::Trampline};
    for (size_t k = 0; k < std::size(places); ++k) {
        SCOPED_TRACE(k);
        int held = 0;
        ASSERT_TRUE(guide.CheckGuide(stages[k], [&] { ++held; }));
        Run(1);
        ASSERT_TRUE(Shown("Canvas/Guide/Tip"));
        EXPECT_TRUE(Shown("Canvas/Guide/Tip/Card/Tap/TapText"));
        EXPECT_EQ(Find("Canvas/Guide/Tip/Card/Tap/TapText").GetComponent<Text>()->text(),
                  "Tap to continue");
        Input::InjectPointerDown(1, places[k]);
        Run(3);
        EXPECT_TRUE(Shown("Canvas/Guide/Tip"));  // a press alone closes nothing
        Input::InjectPointerUp(1, places[k]);
        Run(1);
        EXPECT_FALSE(Shown("Canvas/Guide"));
        EXPECT_EQ(held, 1);
    }
}

}  // namespace
}  // namespace hh::test
