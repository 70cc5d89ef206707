/*
 * Reads and writes the player's progress as integers in PlayerPrefs, with a default for a key that
 * was never stored. Gold changes funnel through SetGold, which clamps, stores, logs and then
 * refreshes the display. Gold and level reads pass through a damage check, so arithmetic starts
 * from a usable value and the following write repairs the store. A level's debt is kept under a
 * key of its own, and PayLevel adds gold and removes that key inside one transaction.
 */
#include "core/GameSave.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameFlow.h"
#include "platform/log/Debug.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsTransaction.h"

namespace hh {
namespace {

// These strings name values in existing saves. Changing one makes its stored value read as the
// default.
constexpr const char* kGold = "Gold";
constexpr const char* kLevelId = "LevelId";
constexpr const char* kOwedGold = "OwedGold";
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

// Sums stop at the ends of the 32-bit range instead of wrapping around.
int SaturatingAdd(int value, int delta) {
    // The sum is formed in 64 bits because the 32-bit addition could overflow before any clamp:
    // 2147483647 + 1 becomes 2147483648 here and is cut back to 2147483647.
    std::int64_t sum = std::int64_t{value} + delta;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void AddOne(const std::string& key) {
    PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key, 0), 1));
}

// A value that play cannot produce is damage: a negative balance (the shops check the price
// first) or a negative level (levels start at 1 and only grow). It reads as `instead`, said once
// per damaged value, and the next write replaces it.
int Undamaged(int stored, int lowest, int instead, int& reported, const std::string& what) {
    if (stored >= lowest) {
        // A good value rearms the message. `lowest` can stand for "nothing reported" because a
        // damaged value is always below it. With lowest 0, reading -5 twice logs once; reading 20
        // and then -5 logs again.
        reported = lowest;
        return stored;
    }
    if (stored != reported) {
        reported = stored;
        Debug::LogError("The save holds " + what + " (" + std::to_string(stored) +
                        "); it counts as " + std::to_string(instead));
    }
    return instead;
}

int NonNegativeGold(int stored) {
    static int reported = 0;
    return Undamaged(stored, 0, 0, reported, "a negative gold balance");
}

int PlayableLevel(int stored) {
    // The static remembers the last damaged level between calls, separately from the one for gold,
    // so neither silences the other.
    static int reported = 0;
    return Undamaged(stored, 0, 1, reported, "a negative level");
}

}  // namespace

std::string GameSave::RowKey(const char* prefix, int row) {
    return std::string(prefix) + std::to_string(row);
}

int GameSave::GetGold() {
    return NonNegativeGold(PlayerPrefs::GetInt(kGold, 0));
}

void GameSave::SetGold(int value) {
    // Read before the write, since the log line needs the old balance. A damaged one counts as 0
    // here.
    int before = GetGold();
    if (value < 0) {
        Debug::LogError("Gold cannot go below 0 (asked for " + std::to_string(value) +
                        "); it is set to 0");
        value = 0;
    }
    PlayerPrefs::SetInt(kGold, value);
    // An unchanged balance writes no event but is still stored and shown, which is what makes
    // AddGold(0) a plain refresh.
    if (value != before) {
        std::int64_t delta = std::int64_t{value} - before;
        EventLog::Write("gold " + std::string(delta >= 0 ? "+" : "") + std::to_string(delta) +
                        " = " + std::to_string(value));
    }
    // Comes after the store, because the head bar reads the balance back through GetGold.
    GameFlow::Instance().UpdateGold();
}

// Spending more than the balance is caught in SetGold: 50 with a delta of -80 gives -30, which is
// logged and stored as 0.
void GameSave::AddGold(int delta) {
    SetGold(SaturatingAdd(GetGold(), delta));
}

int GameSave::GetLevelId() {
    return PlayableLevel(PlayerPrefs::GetInt(kLevelId, 1));
}

void GameSave::AddLevelId(int delta) {
    // Builds on the checked level: a new save goes from 1 to 2 with a delta of 1, and so does a
    // stored -3.
    int level = SaturatingAdd(GetLevelId(), delta);
    PlayerPrefs::SetInt(kLevelId, level);
    EventLog::Write("level " + std::to_string(level));
}

int GameSave::GetOwedGold() {
    return std::max(PlayerPrefs::GetInt(kOwedGold, 0), 0);
}

void GameSave::SetOwedGold(int gold) {
    PlayerPrefs::SetInt(kOwedGold, std::max(gold, 0));
}

// Adds `gold` as given, whatever amount was owed, so a payout larger than the debt settles it as
// well.
void GameSave::PayLevel(int gold) {
    // One change: the gold without the settled debt would be paid again at the next start.
    PrefsTransaction pay;
    AddGold(gold);
    if (PlayerPrefs::HasKey(kOwedGold))
        PlayerPrefs::DeleteKey(kOwedGold);
}

void GameSave::PayOwedGold() {
    const int owed = GetOwedGold();
    // The key itself marks the debt, not its amount. A stored 0 passes this test, and PayLevel
    // then removes the key without changing the balance.
    if (!PlayerPrefs::HasKey(kOwedGold))
        return;
    if (owed > 0)
        Debug::Log("The last level's result was left before a button paid it: paying its " +
                   std::to_string(owed) + " gold now.");
    // `owed` was read before this call because PayLevel deletes the key it came from.
    PayLevel(owed);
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
    AddOne(RowKey(kScenePlayTime, map));
}

int GameSave::GetSceneWinTime(int map) {
    return PlayerPrefs::GetInt(RowKey(kSceneWinTime, map), 0);
}
void GameSave::AddSceneWinTime(int map) {
    AddOne(RowKey(kSceneWinTime, map));
}

int GameSave::GetRaceGameTime() {
    return PlayerPrefs::GetInt(kRaceGameTime, 0);
}
void GameSave::AddRaceGameTime() {
    AddOne(kRaceGameTime);
}

bool GameSave::IsRaceGuideDone() {
    // Only a stored 1 counts as done; any other value reads as not done.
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
