// The ghost-skin shop and the map shop: row states, every one-tap case against every way an
// advertisement can end, the unlock report, the preview, the chosen skin reaching the round
// and the chosen map reaching the screen.
#include "ShopFixture.h"
#include "core/GameSave.h"
#include "meta/ShopCatalog.h"
#include "support/StoredGroups.h"

namespace hh::test {
namespace {

using Varno::SimulatedAdOutcome;
using Lines = std::vector<std::string>;

using ShopTest = ShopFixture;

TEST_F(ShopTest, FreshSaveRowsAndPreview) {
    BuildShops();
    Open();
    for (Shop shop : {Shop::Skin, Shop::Map}) {
        SCOPED_TRACE(shop == Shop::Skin ? "skins" : "maps");
        EXPECT_EQ(RowShows(shop, 0), "chosen");
        EXPECT_EQ(RowShows(shop, 1), "0/1");
        EXPECT_EQ(RowShows(shop, 2), "0/3");
        EXPECT_EQ(RowShows(shop, 3), "1000");
    }
    EXPECT_EQ(Preview(), "Icon/shop_boss_default1");
    for (int k = 0; k < 4; ++k) {
        Transform& row = Row(Shop::Map, k).transform();
        EXPECT_EQ(row.Find("PlayTimeLab")->gameObject().GetComponent<Text>()->text(), "0");
        EXPECT_EQ(row.Find("WinTimeLab")->gameObject().GetComponent<Text>()->text(), "0");
        EXPECT_EQ(Row(Shop::Map, k)
                      .transform()
                      .Find("Background/IconImg")
                      ->gameObject()
                      .GetComponent<Image>()
                      ->spritePath(),
                  ShopCatalog::maps()[k].iconPath);
    }
    // Opening the shop does not reload the room on screen, nor choose anything new.
    EXPECT_EQ(gm->CurrentSceneObject->name(), "Room0");
    EXPECT_TRUE(ShopEvents().empty());
    EXPECT_TRUE(Effects().empty());
}

TEST_F(ShopTest, EveryTapAgainstEveryAdvertisementOutcome) {
    struct Case {
        Shop shop;
        int row;
        int gold;      // before the tap
        int progress;  // of the tapped row, before the tap
        SimulatedAdOutcome ads;
        int goldAfter;
        int progressAfter;
        int chosenAfter;  // "BossSkin" or "SceneIndex"
        const char* shows;
        Lines events;
        int purchaseSounds;
    };
    const auto E = SimulatedAdOutcome::Earned;
    const auto C = SimulatedAdOutcome::Closed;
    const auto U = SimulatedAdOutcome::Unavailable;
    const Case cases[] = {
        // The free row is chosen at once.
        {Shop::Skin, 0, 50, 0, U, 50, 0, 0, "chosen", {}, 0},
        {Shop::Map, 0, 50, 0, U, 50, 0, 0, "chosen", {}, 0},
        // One-advertisement rows: earned unlocks and chooses; closed or not shown changes nothing.
        {Shop::Skin,
         1,
         50,
         0,
         E,
         50,
         1,
         1,
         "chosen",
         {"ad rewarded RV_ShopSkin earned", "skin 1"},
         1},
        {Shop::Skin, 1, 50, 0, C, 50, 0, 0, "0/1", {"ad rewarded RV_ShopSkin closed"}, 0},
        {Shop::Skin, 1, 50, 0, U, 50, 0, 0, "0/1", {"ad rewarded RV_ShopSkin unavailable"}, 0},
        {Shop::Map,
         1,
         50,
         0,
         E,
         50,
         1,
         1,
         "chosen",
         {"ad rewarded RV_ShopScene earned", "analytics event Scene_Unlock Type=School", "map 1"},
         1},
        {Shop::Map, 1, 50, 0, C, 50, 0, 0, "0/1", {"ad rewarded RV_ShopScene closed"}, 0},
        {Shop::Map, 1, 50, 0, U, 50, 0, 0, "0/1", {"ad rewarded RV_ShopScene unavailable"}, 0},
        // Three-advertisement rows: the first only advances, the third unlocks.
        {Shop::Skin, 2, 50, 0, E, 50, 1, 0, "1/3", {"ad rewarded RV_ShopSkin earned"}, 0},
        {Shop::Skin,
         2,
         50,
         2,
         E,
         50,
         3,
         2,
         "chosen",
         {"ad rewarded RV_ShopSkin earned", "skin 2"},
         1},
        {Shop::Skin, 2, 50, 2, C, 50, 2, 0, "2/3", {"ad rewarded RV_ShopSkin closed"}, 0},
        {Shop::Map, 2, 50, 0, E, 50, 1, 0, "1/3", {"ad rewarded RV_ShopScene earned"}, 0},
        {Shop::Map,
         2,
         50,
         2,
         E,
         50,
         3,
         2,
         "chosen",
         {"ad rewarded RV_ShopScene earned", "analytics event Scene_Unlock Type=Office", "map 2"},
         1},
        {Shop::Map, 2, 50, 2, U, 50, 2, 0, "2/3", {"ad rewarded RV_ShopScene unavailable"}, 0},
        // Gold rows: 999 buys nothing and asks for no advertisement; 1000 buys.
        {Shop::Skin, 3, 999, 0, E, 999, 0, 0, "1000", {}, 0},
        {Shop::Skin, 3, 1000, 0, U, 0, 1000, 3, "chosen", {"gold -1000 = 0", "skin 3"}, 1},
        {Shop::Map, 3, 999, 0, E, 999, 0, 0, "1000", {}, 0},
        {Shop::Map,
         3,
         1000,
         0,
         U,
         0,
         1000,
         3,
         "chosen",
         {"gold -1000 = 0", "analytics event Scene_Unlock Type=Stage", "map 3"},
         1},
        // Rows already unlocked are chosen again at no cost, without a report or a sound.
        {Shop::Skin, 3, 5, 1000, U, 5, 1000, 3, "chosen", {"skin 3"}, 0},
        {Shop::Map, 3, 5, 1000, U, 5, 1000, 3, "chosen", {"map 3"}, 0},
        {Shop::Map, 2, 5, 3, U, 5, 3, 2, "chosen", {"map 2"}, 0},
        {Shop::Skin, 1, 5, 1, U, 5, 1, 1, "chosen", {"skin 1"}, 0},
    };
    std::vector<Case> runs;
    for (const Case& c : cases) {
        // A tap that asks for no advertisement acts the same whatever ads would do.
        bool asksForAd = !c.events.empty() && c.events[0].starts_with("ad ");
        for (SimulatedAdOutcome ads : {E, C, U}) {
            if (asksForAd ? ads == c.ads : true) {
                runs.push_back(c);
                runs.back().ads = ads;
            }
        }
    }
    for (const Case& c : runs) {
        SCOPED_TRACE(std::string(c.shop == Shop::Skin ? "skin row " : "map row ") +
                     std::to_string(c.row) + ", gold " + std::to_string(c.gold) + ", progress " +
                     std::to_string(c.progress) + ", ads " +
                     std::string(Varno::SimulatedAdOutcomeName(c.ads)));
        Restart();
        const char* key = c.shop == Shop::Skin ? "SkinShopItem" : "SceneShopItem";
        PlayerPrefs::SetInt("Gold", c.gold);
        PlayerPrefs::SetInt(key + std::to_string(c.row), c.progress);
        SetAds(c.ads);
        BuildShops();
        Open();
        EventLog::StopRecording();
        EventLog::StartRecording();

        TapRow(c.shop, c.row);
        SettleAds();

        EXPECT_EQ(GameSave::GetGold(), c.goldAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(key + std::to_string(c.row), 0), c.progressAfter);
        int chosen = c.shop == Shop::Skin ? GameSave::GetBossSkin() : GameSave::GetSceneIndex();
        EXPECT_EQ(chosen, c.chosenAfter);
        EXPECT_EQ(RowShows(c.shop, c.row), c.shows);
        EXPECT_EQ(RowShows(c.shop, chosen), "chosen");
        EXPECT_EQ(ShopEvents(), c.events);
        EXPECT_EQ(PurchaseSounds(), c.purchaseSounds);
        // The head bar shows what the save holds.
        EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(),
                  std::to_string(c.goldAfter));
        if (c.shop == Shop::Map) {
            EXPECT_EQ(gm->CurrentSceneObject->name(), "Room" + std::to_string(c.chosenAfter));
        }
        // The preview follows every tap, also on a row that stays locked, but an
        // advertisement closed early changes nothing at all.
        bool closedAd = c.ads == C && !c.events.empty() && c.events[0].starts_with("ad ");
        if (c.shop == Shop::Skin) {
            EXPECT_EQ(Preview(), ShopCatalog::bossSkins()[closedAd ? 0 : c.row].previewIconPath);
        }
    }
}

// The gold taken and the row bought reach the save as one change, so no crash or failed write
// can keep the one without the other.
TEST_F(ShopTest, APurchaseIsStoredAsOneChange) {
    for (Shop shop : {Shop::Skin, Shop::Map}) {
        SCOPED_TRACE(shop == Shop::Skin ? "skins" : "maps");
        Restart();
        auto groups = std::make_unique<StoredGroups>();
        StoredGroups& stored = *groups;
        PlayerPrefs::SetStore(std::move(groups));
        PlayerPrefs::SetInt("Gold", 1000);
        BuildShops();
        Open();
        stored.Clear();
        TapRow(shop, 3);
        const std::string row = shop == Shop::Skin ? "SkinShopItem3" : "SceneShopItem3";
        EXPECT_EQ(stored.GroupOf("Gold"), (StoredGroups::Group{"Gold", row}));
        EXPECT_EQ(GameSave::GetGold(), 0);
        EXPECT_EQ(PlayerPrefs::GetInt(row, 0), 1000);
    }
}

TEST_F(ShopTest, ThreeAdvertisementsUnlockOnTheThirdTapOfTheSameRow) {
    for (Shop shop : {Shop::Skin, Shop::Map}) {
        SCOPED_TRACE(shop == Shop::Skin ? "skins" : "maps");
        Restart();
        BuildShops();
        Open();
        std::vector<std::string> shows;
        for (int tap = 0; tap < 3; ++tap) {
            TapRow(shop, 2);
            SettleAds();
            shows.push_back(RowShows(shop, 2));
        }
        EXPECT_EQ(shows, (std::vector<std::string>{"1/3", "2/3", "chosen"}));
        EXPECT_EQ(PurchaseSounds(), 1);
        auto events = ShopEvents();
        EXPECT_EQ(
            std::count(events.begin(), events.end(), "analytics event Scene_Unlock Type=Office"),
            shop == Shop::Map ? 1 : 0);
        EXPECT_EQ(RowShows(shop, 0), "choose");
    }
}

TEST_F(ShopTest, AdvertisementsEndingAfterTheShopClosedStillCount) {
    BuildShops();
    Open();
    TapRow(Shop::Map, 1);
    Close();
    EXPECT_FALSE(gm->ShopUI->activeSelf());
    SettleAds();
    EXPECT_EQ(GameSave::GetSceneShopItem(1), 1);
    EXPECT_EQ(GameSave::GetSceneIndex(), 1);
    EXPECT_EQ(gm->CurrentSceneObject->name(), "Room1");
    EXPECT_EQ(RowShows(Shop::Map, 1), "chosen");
    EXPECT_EQ(RowShows(Shop::Map, 0), "choose");
}

// The row is taken away while its advertisement plays: the watched advertisement is still
// stored and its unlock still sounds, but no row shows it and no map is chosen by it.
TEST_F(ShopTest, AnAdvertisementEndingAfterItsRowIsGoneStillCounts) {
    BuildShops();
    Open();
    TapRow(Shop::Map, 1);
    scene->Destroy(Row(Shop::Map, 1));
    Run(1);
    SettleAds();
    EXPECT_EQ(GameSave::GetSceneShopItem(1), 1);
    EXPECT_EQ(PurchaseSounds(), 1);
    EXPECT_EQ(GameSave::GetSceneIndex(), 0);
    EXPECT_EQ(RowShows(Shop::Map, 0), "chosen");
}

TEST_F(ShopTest, EveryOpeningReportsBothRewardedButtons) {
    BuildShops();
    for (int i = 0; i < 2; ++i) {
        Open();
        Close();
    }
    int skin = 0, scene = 0;
    for (const std::string& line : Events()) {
        skin += line.ends_with("analytics event RV_ButtonShow AD=RV_ShopSkin");
        scene += line.ends_with("analytics event RV_ButtonShow AD=RV_ShopScene");
    }
    EXPECT_EQ(skin, 2);
    EXPECT_EQ(scene, 2);
}

TEST_F(ShopTest, TheChosenSkinIsStoredAndChosenAgainNextTime) {
    PlayerPrefs::SetInt("Gold", 1200);
    BuildShops();
    Open();
    TapRow(Shop::Skin, 3);
    EXPECT_EQ(GameSave::GetBossSkin(), 3);
    // A stored skin is chosen again when the shop is built next time.
    Restart();
    PlayerPrefs::SetInt("SkinShopItem3", 1000);
    PlayerPrefs::SetInt("BossSkin", 3);
    BuildShops();
    Open();
    EXPECT_EQ(RowShows(Shop::Skin, 3), "chosen");
    EXPECT_EQ(RowShows(Shop::Skin, 0), "choose");
    EXPECT_EQ(Preview(), "Icon/shop_boss_ip_blue1");
    EXPECT_TRUE(ShopEvents().empty());  // choosing the stored skin again is no change
}

TEST_F(ShopTest, ChoosingAMapOnTheRaceHomeScreenKeepsTheCourse) {
    PlayerPrefs::SetInt("LevelId", 3);  // a race is next
    PlayerPrefs::SetInt("Gold", 1000);
    BuildShops();
    ASSERT_EQ(gm->InnerType(), GameMode::Race);
    Open();
    TapRow(Shop::Map, 3);
    EXPECT_EQ(GameSave::GetSceneIndex(), 3);
    EXPECT_TRUE(Shown("RaceCourse"));
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(Shown("Room" + std::to_string(k))) << k;
    // The next hide-and-seek level is played in the chosen room.
    PlayerPrefs::SetInt("LevelId", 4);
    Close();
    gm->GameEnter();
    EXPECT_TRUE(Shown("Room3"));
    EXPECT_FALSE(Shown("RaceCourse"));
}

TEST_F(ShopTest, ARaceStartedAfterChoosingAMapOnItsHomeScreenReportsThatMap) {
    PlayerPrefs::SetInt("LevelId", 3);
    PlayerPrefs::SetInt("SceneShopItem1", 1);
    PlayerPrefs::SetInt("Gold", 1000);
    BuildShops();
    ASSERT_EQ(gm->InnerType(), GameMode::Race);
    Open();
    TapRow(Shop::Map, 1);  // School, already unlocked
    TapRow(Shop::Map, 3);  // Stage, bought now
    Close();
    gm->InnerGameStartTranstion();
    Lines reported;
    for (const std::string& line : Events())
        if (line.find("Scene_Playtime") != std::string::npos)
            reported.push_back(line.substr(line.find("Type=")));
    EXPECT_EQ(reported, Lines{"Type=Stage"});
}

TEST_F(ShopTest, ChosenMapIsWhereTheNextLevelIsCounted) {
    PlayerPrefs::SetInt("SceneShopItem2", 3);
    BuildShops();
    Open();
    TapRow(Shop::Map, 2);
    Close();
    gm->InnerGameStart();
    EXPECT_EQ(GameSave::GetScenePlayTime(2), 1);
    EXPECT_EQ(GameSave::GetScenePlayTime(0), 0);
    // The counters are drawn again when the shop opens.
    gm->GameEnter();
    Open();
    EXPECT_EQ(Row(Shop::Map, 2)
                  .transform()
                  .Find("PlayTimeLab")
                  ->gameObject()
                  .GetComponent<Text>()
                  ->text(),
              "1");
}

TEST_F(ShopTest, AStoredIndexOutsideTheListChoosesTheFreeRow) {
    PlayerPrefs::SetInt("BossSkin", 9);
    BuildShops();
    Open();
    EXPECT_EQ(GameSave::GetBossSkin(), 0);
    EXPECT_EQ(RowShows(Shop::Skin, 0), "chosen");
    EXPECT_EQ(Preview(), "Icon/shop_boss_default1");
}

TEST(ShopCatalogTest, RowStatesFollowTheOrderOfTheRule) {
    const struct {
        int price, ads, progress;
        ShopRowState state;
        bool bought;
    } cases[] = {
        {0, 0, 0, ShopRowState::Unlocked, false},  // free
        {0, 1, 0, ShopRowState::AdLocked, false},
        {0, 3, 2, ShopRowState::AdLocked, false},
        {0, 3, 3, ShopRowState::Unlocked, true},
        {0, 3, 5, ShopRowState::Unlocked, true},  // an edited save past the goal
        {1000, 0, 999, ShopRowState::GoldLocked, false},
        {1000, 0, 1000, ShopRowState::Unlocked, true},
        {1000, 0, 1500, ShopRowState::Unlocked, true},  // an edited save past the price
        {1000, 2, 1, ShopRowState::GoldLocked, false},  // the price is shown first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + "/" + std::to_string(c.ads) + "/" +
                     std::to_string(c.progress));
        EXPECT_EQ(ShopCatalog::StateOf(c.price, c.ads, c.progress), c.state);
        EXPECT_EQ(ShopCatalog::IsBought(c.price, c.ads, c.progress), c.bought);
    }
    ASSERT_EQ(ShopCatalog::bossSkins().size(), 4u);
    ASSERT_EQ(ShopCatalog::maps().size(), 4u);
    EXPECT_EQ(ShopCatalog::bossSkins()[2].iconPath, "Icon/shop_boss_ip_figure2");
    EXPECT_EQ(ShopCatalog::maps()[1].iconPath, "Icon/shop_map_kinder");
}

}  // namespace
}  // namespace hh::test
