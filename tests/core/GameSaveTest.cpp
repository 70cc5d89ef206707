// The save format: raw keys in the store after a sequence of writes.
#include "CoreFixture.h"
#include "core/GameSave.h"

namespace hh::test {
namespace {

using GameSaveTest = CoreFixture;

TEST_F(GameSaveTest, FreshInstallDefaults) {
    Build();
    EXPECT_EQ(GameSave::GetGold(), 0);
    EXPECT_EQ(GameSave::GetLevelId(), 1);
    EXPECT_EQ(GameSave::GetSceneIndex(), 0);
    EXPECT_EQ(GameSave::GetBossSkin(), 0);
    EXPECT_EQ(GameSave::GetGuideStage(), 0);
    EXPECT_EQ(GameSave::GetMuted(), 0);
    EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(), "0");
}

TEST_F(GameSaveTest, WritesLandUnderTheExactKeys) {
    Build();
    GameSave::AddLevelId(1);
    GameSave::AddGold(300);
    GameSave::AddGold(-120);
    GameSave::SetSceneIndex(2);
    GameSave::SetSkinShopItem(12, 3);
    GameSave::SetSceneShopItem(0, 500);
    GameSave::SetBossSkin(1);
    GameSave::AddScenePlayTime(3);
    GameSave::AddScenePlayTime(3);
    GameSave::AddSceneWinTime(3);
    GameSave::AddRaceGameTime();
    GameSave::SetRaceGuideDone();
    GameSave::SetGuideStage(21);
    GameSave::SetMuted(1);

    const std::pair<const char*, int> expected[] = {
        {"LevelId", 2},          {"Gold", 180},    {"SceneIndex", 2},     {"SkinShopItem12", 3},
        {"SceneShopItem0", 500}, {"BossSkin", 1},  {"ScenePlayTime3", 2}, {"SceneWinTime3", 1},
        {"RaceGameTime", 1},     {"RaceGuide", 1}, {"Guidestage", 21},    {"Mute", 1},
    };
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("GuideStage"));
    // Every gold write refreshed the head bar.
    EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(), "180");
    auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 level 2"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 gold +300 = 300"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "0.00 gold -120 = 180"), events.end());
}

TEST_F(GameSaveTest, RaceGuideCountsOnlyWhenExactlyOne) {
    Build();
    PlayerPrefs::SetInt("RaceGuide", 2);
    EXPECT_FALSE(GameSave::IsRaceGuideDone());
    GameSave::SetRaceGuideDone();
    EXPECT_TRUE(GameSave::IsRaceGuideDone());
}

}  // namespace
}  // namespace hh::test
