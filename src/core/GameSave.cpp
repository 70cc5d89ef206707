#include "core/GameSave.h"

#include "core/GameManager.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hh {
namespace {

constexpr const char* kGold = "Gold";
constexpr const char* kLevelId = "LevelId";
constexpr const char* kSceneIndex = "SceneIndex";
constexpr const char* kSkinShopItem = "SkinShopItem";
constexpr const char* kSceneShopItem = "SceneShopItem";
constexpr const char* kBossSkin = "BossSkin";
constexpr const char* kScenePlayTime = "ScenePlayTime";
constexpr const char* kSceneWinTime = "SceneWinTime";
constexpr const char* kRaceGameTime = "RaceGameTime";
constexpr const char* kRaceGuide = "RaceGuide";
constexpr const char* kGuideStage = "Guidestage";
constexpr const char* kMute = "Mute";

}  // namespace

std::string GameSave::RowKey(const char* prefix, int row) {
    return std::string(prefix) + std::to_string(row);
}

int GameSave::GetGold() {
    return PlayerPrefs::GetInt(kGold, 0);
}

void GameSave::SetGold(int value) {
    int before = GetGold();
    PlayerPrefs::SetInt(kGold, value);
    if (value != before) {
        int delta = value - before;
        EventLog::Write("gold " + std::string(delta >= 0 ? "+" : "") + std::to_string(delta) +
                        " = " + std::to_string(value));
    }
    GameManager::Instance().UpdateGold();
}

void GameSave::AddGold(int delta) {
    SetGold(GetGold() + delta);
}

int GameSave::GetLevelId() {
    return PlayerPrefs::GetInt(kLevelId, 1);
}

void GameSave::AddLevelId(int delta) {
    int level = GetLevelId() + delta;
    PlayerPrefs::SetInt(kLevelId, level);
    EventLog::Write("level " + std::to_string(level));
}

int GameSave::GetSceneIndex() {
    return PlayerPrefs::GetInt(kSceneIndex, 0);
}
void GameSave::SetSceneIndex(int index) {
    PlayerPrefs::SetInt(kSceneIndex, index);
}

int GameSave::GetSkinShopItem(int row) {
    return PlayerPrefs::GetInt(RowKey(kSkinShopItem, row), 0);
}
void GameSave::SetSkinShopItem(int row, int value) {
    PlayerPrefs::SetInt(RowKey(kSkinShopItem, row), value);
}

int GameSave::GetSceneShopItem(int row) {
    return PlayerPrefs::GetInt(RowKey(kSceneShopItem, row), 0);
}
void GameSave::SetSceneShopItem(int row, int value) {
    PlayerPrefs::SetInt(RowKey(kSceneShopItem, row), value);
}

int GameSave::GetBossSkin() {
    return PlayerPrefs::GetInt(kBossSkin, 0);
}
void GameSave::SetBossSkin(int index) {
    PlayerPrefs::SetInt(kBossSkin, index);
}

int GameSave::GetScenePlayTime(int map) {
    return PlayerPrefs::GetInt(RowKey(kScenePlayTime, map), 0);
}
void GameSave::AddScenePlayTime(int map) {
    PlayerPrefs::SetInt(RowKey(kScenePlayTime, map), GetScenePlayTime(map) + 1);
}

int GameSave::GetSceneWinTime(int map) {
    return PlayerPrefs::GetInt(RowKey(kSceneWinTime, map), 0);
}
void GameSave::AddSceneWinTime(int map) {
    PlayerPrefs::SetInt(RowKey(kSceneWinTime, map), GetSceneWinTime(map) + 1);
}

int GameSave::GetRaceGameTime() {
    return PlayerPrefs::GetInt(kRaceGameTime, 0);
}
void GameSave::AddRaceGameTime() {
    PlayerPrefs::SetInt(kRaceGameTime, GetRaceGameTime() + 1);
}

bool GameSave::IsRaceGuideDone() {
    return PlayerPrefs::GetInt(kRaceGuide, 0) == 1;
}
void GameSave::SetRaceGuideDone() {
    PlayerPrefs::SetInt(kRaceGuide, 1);
}

int GameSave::GetGuideStage() {
    return PlayerPrefs::GetInt(kGuideStage, 0);
}
void GameSave::SetGuideStage(int mask) {
    PlayerPrefs::SetInt(kGuideStage, mask);
}

int GameSave::GetMuted() {
    return PlayerPrefs::GetInt(kMute, 0);
}
void GameSave::SetMuted(int value) {
    PlayerPrefs::SetInt(kMute, value);
}

}  // namespace hh
