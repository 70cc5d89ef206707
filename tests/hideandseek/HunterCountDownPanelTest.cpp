// The hunter countdown: 3, 2 and 1 for a second each, the label growing from 1.0 to 1.5, then
// the hunt starts and the panel closes.
#include "RoundFixture.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

using HunterCountDownPanelTest = RoundFixture;

TEST_F(HunterCountDownPanelTest, CountsThreeTwoOneThenStartsTheHunt) {
    Build();
    RunToRoleChosen(Player());
    // The clock is read right as the stage is reached, and the three seconds checked below are
    // measured from here.
    double shown = Now();
    Text& label = *countdown->m_CountDownLab;
    EXPECT_TRUE(countdown->gameObject().activeSelf());
    EXPECT_EQ(label.text(), "3");  // "4" never shows
    EXPECT_EQ(label.transform().localScale(), glm::vec3(1.f));

    // Seeding the list with the text on show means only changes are appended. The predicate runs
    // between frames, so a number shown for even one frame is recorded.
    std::vector<std::string> seen{label.text()};
    ASSERT_TRUE(RunUntil(
        [&] {
            if (seen.back() != label.text())
                seen.push_back(label.text());
            return Stage() == HideStage::Seek;
        },
        4.0));
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(Now() - shown, 3.0, 1e-6);
    EXPECT_FALSE(countdown->gameObject().activeSelf());
    EXPECT_TRUE(joystick->gameObject().activeSelf());
}

TEST_F(HunterCountDownPanelTest, TheLabelGrowsFromOneToOneAndAHalfEverySecond) {
    Build();
    RunToRoleChosen(Player());
    Text& label = *countdown->m_CountDownLab;
    RunSeconds(0.5);
    float half = label.transform().localScale().x;
    EXPECT_GT(half, 1.f);
    EXPECT_LT(half, 1.5f);
    // RunSeconds rounds to whole frames: 0.5 s gives 30 and this gives 29, so the checks fall on
    // frame 59, one short of a full second, and the single frame after them brings "2".
    RunSeconds(0.5 - kDt);
    EXPECT_GT(label.transform().localScale().x, 1.45f);
    EXPECT_EQ(label.text(), "3");
    Run(1);
    EXPECT_EQ(label.text(), "2");
    EXPECT_LT(label.transform().localScale().x, 1.05f);  // back to 1 for the next number
}

TEST_F(HunterCountDownPanelTest, ACountdownHiddenPartWayNeverStartsTheHunt) {
    Build();
    RunToRoleChosen(Player());
    RunSeconds(1.5);
    countdown->gameObject().SetActive(false);
    // Half of the three seconds was left when the panel was hidden, so 4 s would be ample for the
    // hunt to start.
    RunSeconds(4.0);
    EXPECT_EQ(Stage(), HideStage::SeekCountDown);
    EXPECT_FALSE(countdown->gameObject().activeSelf());
}

}  // namespace
}  // namespace hh::test
