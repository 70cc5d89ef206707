// The game flow: mode choice, level start, stage rows, seek aim and the six payouts.
#include "CoreFixture.h"
#include "core/GameSave.h"

namespace hh::test {
namespace {

using GameManagerTest = CoreFixture;

// Matches the whole text, arguments included, but says nothing about how often or in what order
// the call came.
bool Has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(GameManagerTest, LevelCounterChoosesTheMode) {
    const struct {
        int level;
        GameMode mode;
    } cases[] = {{0, GameMode::HideAndSeek},
                 {1, GameMode::HideAndSeek},
                 {2, GameMode::HideAndSeek},
                 {3, GameMode::Race},
                 {6, GameMode::Race}};
    // Levels 3 and 6 are races, while level 0 is not although it too divides by three, so the
    // table pins that case down.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Stored before Build, because GameManager picks the mode and the map when it starts, in
        // the frame that Build runs.
        PlayerPrefs::SetInt("LevelId", c.level);
        // Map 2 is used because the first map could also appear by default. In a race this index
        // must show no room at all.
        PlayerPrefs::SetInt("SceneIndex", 2);
        Build();
        bool race = c.mode == GameMode::Race;
        EXPECT_EQ(gm->InnerType(), c.mode);
        EXPECT_EQ(Shown("RaceCourse"), race);
        EXPECT_EQ(Shown("Race"), race);
        EXPECT_EQ(Shown("Race/RacePlayer"), race);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown("Room" + std::to_string(i)), !race && i == 2);
        // What GameEnter shows and hides in every mode.
        EXPECT_TRUE(Shown("Canvas/MainUI"));
        EXPECT_TRUE(Shown("Canvas/Head"));
        EXPECT_TRUE(Shown("Canvas/Head/SettingPanel"));
        for (const char* hidden :
             {"HideAndSeek", "Canvas/SettingUI", "Canvas/SettlementUI", "Canvas/HideUI",
              "Canvas/BeTheHunterUI", "Canvas/HunterCountDownUI", "Canvas/SeekUI",
              "Canvas/Transition"})
            EXPECT_FALSE(Shown(hidden)) << hidden;
        EXPECT_TRUE(gm->IsWin());
        if (!race) {
            // These are the values Build gave room 2: x = 10 * 2 and an angle of 90 * 2.
            EXPECT_NEAR(gm->DoorMan->transform().position().x, 20.f, 1e-4f);
            EXPECT_NEAR(gm->DoorMan->transform().eulerAngles().y, 180.f, 1e-3f);
        }
        // The next turn builds again, so the old scene goes first. From here until that Build, gm
        // and the other scene pointers must not be used.
        scenePtr.reset();
    }
}

TEST_F(GameManagerTest, StartingAHideAndSeekLevel) {
    FinishTutorial();
    Build();
    gm->InnerGameStart();
    EXPECT_FALSE(Shown("Canvas/MainUI"));
    EXPECT_TRUE(Shown("Canvas/BeTheHunterUI"));
    EXPECT_TRUE(Has(calls, "round starts"));
    EXPECT_FALSE(Shown("Canvas/Head/GoldPanel"));
    // No map index was stored, so map 0 is played and the counter key ends in 0.
    EXPECT_EQ(PlayerPrefs::GetInt("ScenePlayTime0"), 1);
    auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 analytics levelStart 1"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(),
                        "0.00 analytics event RV_ButtonShow AD=RV_LevelHunter"),
              events.end());
}

TEST_F(GameManagerTest, TheHunterOfferWaitsForTheTutorial) {
    // FinishTutorial is not called, so the hunter offer and the hide panel must stay hidden even
    // when the stage moves on to Hide; the time panel appears all the same.
    Build();
    gm->InnerGameStart();
    EXPECT_FALSE(Shown("Canvas/BeTheHunterUI"));
    gm->SetHideStage(HideStage::Hide);
    EXPECT_FALSE(Shown("Canvas/HideUI"));
    EXPECT_TRUE(Shown("Canvas/Head/TimePanel"));
}

TEST_F(GameManagerTest, StageRowsRunOnEveryAssignment) {
    FinishTutorial();
    Build();
    gm->InnerGameStart();
    gm->SetHideStage(HideStage::RandomChoose);
    gm->SetHideStage(HideStage::RandomChoose);  // the same stage again restarts the music
    // Two assignments must give two plays; a setter that ignored an unchanged stage would give
    // one. The event log is held to the same count at the end.
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Play, "转盘"), 2);
    gm->SetHideStage(HideStage::Hide);
    EXPECT_FALSE(Shown("Canvas/BeTheHunterUI"));
    EXPECT_TRUE(Shown("Canvas/HideUI"));
    gm->SetHideStage(HideStage::GhostAppear);
    EXPECT_FALSE(Shown("Canvas/HideUI"));
    EXPECT_FALSE(Shown("Canvas/Head/TimePanel"));
    // The win flag starts out true, so turning it off here makes the "lose" below prove that the
    // flag reaches the result panel.
    gm->SetIsWin(false);
    // Earlier stages may have stopped sounds too, so only a rise above this count shows that the
    // settlement did it.
    int stops = audio->Count(AudioEvent::Kind::Stop);
    gm->SetHideStage(HideStage::HideSettlement);
    EXPECT_TRUE(Shown("Canvas/SettlementUI"));
    EXPECT_TRUE(Has(calls, "OnHideSettlementAd lose"));
    EXPECT_TRUE(Shown("Canvas/Head/GoldPanel"));
    EXPECT_GT(audio->Count(AudioEvent::Kind::Stop), stops);  // the music stopped
    auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "0.00 stage HideStage RandomChoose"), 2);
}

TEST_F(GameManagerTest, HunterStagesAndSearchCounting) {
    Build();
    gm->InnerGameStart();
    gm->SetHideStage(HideStage::SeekCountDown);
    EXPECT_TRUE(Shown("Canvas/HunterCountDownUI"));
    EXPECT_FALSE(Shown("Canvas/Head"));
    gm->SetHideStage(HideStage::Seek);
    EXPECT_FALSE(Shown("Canvas/HunterCountDownUI"));
    EXPECT_TRUE(Shown("Canvas/SeekUI"));
    EXPECT_TRUE(Has(calls, "BeginSeek"));
    // The target has to be set before the slider finishes, as that is when it is handed to
    // MoveToSeek. Any object will do for the fake, which only records its name, so a room takes
    // the place of a prop.
    gm->SeekTarget = Find("Room0");
    gm->OnSeekSliderFinshed();
    EXPECT_EQ(gm->HideStage(), HideStage::MoveToSeek);
    EXPECT_TRUE(Has(calls, "MoveToSeek Room0"));
    gm->OnSeekGrabFinished(1, true);
    gm->OnSeekGrabFinished(2, false);
    // Of the two grabs only the first found someone, so the count is 1, yet the miss is still
    // reported to the panel. The same 1 comes back in the settlement call below.
    EXPECT_EQ(gm->SeekFoundCount, 1);
    EXPECT_TRUE(Has(calls, "OnFind 2 missed"));
    gm->SetHideStage(HideStage::SeekSettlement);
    EXPECT_TRUE(Has(calls, "OnSeekSettlementAd win 1"));
    EXPECT_TRUE(Shown("Canvas/Head"));
    EXPECT_FALSE(Shown("Canvas/SeekUI"));
}

TEST_F(GameManagerTest, RaceStagesGoToTheRaceController) {
    PlayerPrefs::SetInt("LevelId", 3);
    Build();
    gm->InnerGameStartTranstion();  // races start at once, without the fade
    // The whole list is compared, so this also shows that the hide-and-seek round did not start.
    EXPECT_EQ(calls, (Calls{"OnPrepareStage"}));
    EXPECT_FALSE(Shown("Canvas/Transition"));
    // This number comes back in the last row of the table as the 2 in "OnRaceSettlementAd win 2".
    gm->RaceGrabTime = 2;
    const struct {
        RaceStage stage;
        Calls calls;
    } cases[] = {{RaceStage::Moving, {"OnMovingStage"}},
                 {RaceStage::Find, {"OnFindStage"}},
                 {RaceStage::Grab, {"OnGrabStage"}},
                 {RaceStage::WaitReply, {"OnWaitReplay"}},
                 {RaceStage::Prepare, {"OnPrepareStage"}},
                 {RaceStage::Settlement, {"OnSettlementStage", "OnRaceSettlementAd win 2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        // Emptied on each turn so that a row is compared only with the calls its own stage made.
        calls.clear();
        gm->SetRaceStage(c.stage);
        EXPECT_EQ(calls, c.calls);
        // Settlement is the last row, so the panel it opens cannot upset this check for another
        // stage.
        EXPECT_EQ(Shown("Canvas/SettlementUI"), c.stage == RaceStage::Settlement);
    }
}

TEST_F(GameManagerTest, NavigationBetweenHomeShopAndSettings) {
    Build();
    // The steps build on each other: the shop swaps the settings button for the home button, and
    // ReturnHome must swap them back before the settings are opened.
    gm->OpenShop();
    EXPECT_TRUE(Shown("Canvas/ShopUI"));
    EXPECT_TRUE(Shown("Canvas/Head/HomePanel"));
    EXPECT_FALSE(Shown("Canvas/Head/SettingPanel"));
    gm->ReturnHome();
    EXPECT_FALSE(Shown("Canvas/ShopUI"));
    EXPECT_TRUE(Shown("Canvas/Head/SettingPanel"));
    gm->OpenSetting();
    EXPECT_TRUE(Shown("Canvas/SettingUI"));
    gm->CloseSetting();
    EXPECT_FALSE(Shown("Canvas/SettingUI"));
}

TEST_F(GameManagerTest, BadStoredMapIndexFallsBackToTheFirstMap) {
    // Build makes four maps, 0 to 3, so 9 is out of range.
    PlayerPrefs::SetInt("SceneIndex", 9);
    // Announced before Build because the message is logged while GameManager starts, inside
    // Build's frame.
    log.Expect("Stored map index 9 is not a map; using map 0.");
    Build();
    EXPECT_TRUE(Shown("Room0"));

    // The level starts, reports the map it shows and credits that map's counters.
    gm->InnerGameStart();
    EXPECT_TRUE(Has(calls, "round starts"));
    auto events = Events();
    EXPECT_NE(
        std::find(events.begin(), events.end(), "0.00 analytics event Scene_Playtime Type=Home"),
        events.end());
    EXPECT_EQ(PlayerPrefs::GetInt("ScenePlayTime0"), 1);
    // Called on the panel directly, one win from each side of the game, so map 0's win counter
    // must reach 2.
    settlement->OnHideSettlement(true);
    settlement->OnSeekSettlement(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SceneWinTime0"), 2);
    // Stays at zero only if the counters use the map actually shown and not the index that was
    // stored.
    EXPECT_EQ(PlayerPrefs::GetInt("SceneWinTime9"), 0);
}

}  // namespace
}  // namespace hh::test
