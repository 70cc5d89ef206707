#pragma once
// The player's progress, one integer per key in the persistent store. Keys are part of the
// save format and are used exactly as written (note the lower-case "s" of "Guidestage").
// Every gold write refreshes the head bar through GameManager.
//
// Counters never wrap: AddGold, AddLevelId and the Add* counters stop at the ends of the
// 32-bit range. Gold is never negative: a negative stored balance reads as 0 (logged once),
// and a write below 0 stores 0 (logged). A negative stored level reads as 1 (logged once).

#include <string>

namespace hh {

class GameSave {
public:
    static int GetGold();
    static void SetGold(int value);
    // Negative deltas are allowed (the balance stops at 0); AddGold(0) only refreshes the
    // display.
    static void AddGold(int delta);

    static int GetLevelId();  // default 1
    static void AddLevelId(int delta);

    // The plain payout of the level on the result card ("OwedGold", default 0). The result
    // panel stores it when it counts the level, so quitting on the card loses nothing.
    static int GetOwedGold();
    static void SetOwedGold(int gold);
    // A finish button pays gold for the level on the card, which settles what it owed.
    static void PayLevel(int gold);
    // At start: pays what the last level still owed (one line), if anything.
    static void PayOwedGold();

    static int GetSceneIndex();
    static void SetSceneIndex(int index);

    static int GetSkinShopItem(int row);
    static void SetSkinShopItem(int row, int value);
    static int GetSceneShopItem(int row);
    static void SetSceneShopItem(int row, int value);

    static int GetBossSkin();
    static void SetBossSkin(int index);

    static int GetScenePlayTime(int map);
    static void AddScenePlayTime(int map);
    static int GetSceneWinTime(int map);
    static void AddSceneWinTime(int map);

    static int GetRaceGameTime();
    static void AddRaceGameTime();
    static bool IsRaceGuideDone();
    static void SetRaceGuideDone();

    static int GetGuideStage();
    static void SetGuideStage(int mask);

    static int GetMuted();
    static void SetMuted(int value);

    // "Prefix" + row in plain decimal ("SkinShopItem12").
    static std::string RowKey(const char* prefix, int row);
};

}  // namespace hh
