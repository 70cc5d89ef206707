// Head bar groups, the fade's timing and the start control.
#include "CoreFixture.h"
#include "core/GameSave.h"
#include "core/LevelBanner.h"
#include "core/TapToStartPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <map>

namespace hh::test {
namespace {

using PanelsTest = CoreFixture;

// The rows run one after another on the same head bar, so each operation must also hide what the
// one before it left on. OnHideGameStart, for example, follows the shop and has to take away the
// gold and home groups.
TEST_F(PanelsTest, HeadBarGroupsPerOperation) {
    Build();
    struct Row {
        const char* op;
        bool gold, settings, time, home;
    };
    const Row rows[] = {
        {"OnGameEnter", true, true, false, false},
        {"OnOpenShop", true, false, false, true},
        {"OnHideGameStart", false, false, false, false},
        {"OnHideGameHide", false, false, true, false},
        {"OnHideGameGhostAppera", false, false, false, false},
        {"OnGameSettlement", true, false, false, false},
    };
    for (const Row& row : rows) {
        // Maps the row's name to the call, so the same text also labels a failure. A name without
        // an entry makes at() throw instead of skipping the row.
        const std::map<std::string, std::function<void()>> ops = {
            {"OnGameEnter", [&] { head->OnGameEnter(); }},
            {"OnOpenShop", [&] { head->OnOpenShop(); }},
            {"OnHideGameStart", [&] { head->OnHideGameStart(); }},
            {"OnHideGameHide", [&] { head->OnHideGameHide(); }},
            {"OnHideGameGhostAppera", [&] { head->OnHideGameGhostAppera(); }},
            {"OnGameSettlement", [&] { head->OnGameSettlement(); }},
        };
        SCOPED_TRACE(row.op);
        ops.at(row.op)();
        EXPECT_EQ(Shown("Canvas/Head/GoldPanel"), row.gold);
        EXPECT_EQ(Shown("Canvas/Head/SettingPanel"), row.settings);
        EXPECT_EQ(Shown("Canvas/Head/TimePanel"), row.time);
        EXPECT_EQ(Shown("Canvas/Head/HomePanel"), row.home);
    }
    head->UpdateHideGameTime(37);
    EXPECT_EQ(Find("Canvas/Head/TimePanel/TimeText").GetComponent<Text>()->text(), "37");
}

// Starting a second fade must not cancel the first one's callback, since game steps hang on it.
// Both must run once, each timed from its own start.
TEST_F(PanelsTest, OverlappingFadesEachRunTheirCallbackTwoThirdsIn) {
    Build();
    std::vector<double> covered;
    // Reads the scene's clock, not real time, so the measured moments depend only on the frames
    // run.
    auto now = [this] { return scene->clock().time; };
    double start = now();
    transition->TransitionBg(2.5f, [&] { covered.push_back(now() - start); });
    Run(30);  // 0.5 s later, a shorter fade starts on the same image
    transition->TransitionBg(1.5f, [&] { covered.push_back(now() - start); });
    EXPECT_TRUE(transition->gameObject().activeSelf());
    // Ends 3.0 s after the start, past the end of both fades: the first takes 2.5 s and the second
    // is over at 0.5 + 1.5 = 2.0 s.
    RunSeconds(2.5);
    ASSERT_EQ(covered.size(), 2u);
    // The later but shorter fade reports first, so index 0 belongs to the second call. The
    // tolerance is one frame, because callbacks can only run on a frame.
    EXPECT_NEAR(covered[0], 1.5, 1.0 / 60 + 1e-9);          // 0.5 + 1.5 * 2/3
    EXPECT_NEAR(covered[1], 2.5 * 2 / 3, 1.0 / 60 + 1e-9);  // 1.67 s
    EXPECT_FALSE(transition->gameObject().activeSelf());
    EXPECT_EQ(transition->BgImg->GetAlpha(), 0.f);
}

TEST_F(PanelsTest, TapToStartLogsAndStartsTheFade) {
    Build();
    // The panel is added by hand to the home UI and its click handler is called directly, without
    // going through input.
    auto& tap = Find("Canvas/MainUI").AddComponent<TapToStartPanel>();
    tap.OnClickStart();
    EXPECT_TRUE(log.Contains("Start Clicked!"));
    EXPECT_TRUE(transition->gameObject().activeSelf());
    RunSeconds(1.7);  // the level starts while the screen is covered
    EXPECT_TRUE(hideAndSeek->gameObject().activeSelf());
    EXPECT_FALSE(Shown("Canvas/MainUI"));
}

TEST_F(PanelsTest, TheFadeFromHomeNamesTheComingLevelAndModeAndFadesWithTheScreen) {
    Build();
    // As a child of the fade's object the banner is active only while a fade is on screen.
    GameObject& bannerObj = Obj("Banner", &transition->gameObject());
    auto& banner = bannerObj.AddComponent<LevelBanner>();
    banner.m_Text = bannerObj.AddComponent<Text>();
    banner.m_HideText = "Level {level}\nHide and seek";
    banner.m_RaceText = "Level {level}\nRace";
    banner.m_FadeWith = transition->BgImg;
    banner.m_OnlyFromHome = true;
    // TextFor depends only on its arguments and the two templates, so it can be checked without
    // running a fade. The level number replaces {level} and the line break stays.
    EXPECT_EQ(banner.TextFor(3, GameMode::Race), "Level 3\nRace");
    EXPECT_EQ(banner.TextFor(12, GameMode::HideAndSeek), "Level 12\nHide and seek");

    struct Case {
        bool fromHome;
        GameMode mode;
        const char* words;
    };
    // The last case starts away from home. With m_OnlyFromHome set, the banner must then be blank,
    // and must not keep the words of the fade before it.
    for (const Case& c :
         {Case{true, GameMode::HideAndSeek, "Level 4\nHide and seek"},
          Case{true, GameMode::Race, "Level 4\nRace"}, Case{false, GameMode::HideAndSeek, ""}}) {
        SCOPED_TRACE(c.words);
        // Brings the level to 4 from wherever it stands: it adds 3 on the first pass and 0 on the
        // later ones.
        GameSave::AddLevelId(4 - GameSave::GetLevelId());
        gm->SetInnerType(c.mode);
        gm->MainUI->SetActive(c.fromHome);
        // A fade may have no callback; it then only covers and uncovers the screen.
        transition->TransitionBg(1.5f, nullptr);
        RunSeconds(0.25);  // half way into the fade
        EXPECT_EQ(banner.m_Text->text(), c.words);
        if (!std::string(c.words).empty()) {
            // Fading in with the screen (the tweens run after the banner in a frame).
            EXPECT_GT(banner.m_Text->color().a, 0.05f);
            EXPECT_LT(banner.m_Text->color().a, 0.95f);
        }
        // Together with the 0.25 s above this passes the fade's 1.5 s, so the next case starts
        // with the fade's object switched off.
        RunSeconds(1.5);
        EXPECT_FALSE(transition->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace hh::test
