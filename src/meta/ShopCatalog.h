#pragma once
// ShopCatalog: what both shops sell, four ghost skins and four maps, fixed at build time.
// Row i of the skins is ghost-skin index i ("BossSkin"); row i of the maps is map index i
// ("SceneIndex"). A row is unlocked by paying its gold price once or by watching its rewarded
// advertisements one at a time; its stored progress is the number of advertisements watched,
// or the gold price once bought.

#include <cstdint>
#include <string>
#include <vector>

namespace hh {

struct BossSkinEntry {
    std::string previewIconPath;  // large preview sprite
    std::string iconPath;         // sprite on the row
    int32_t goldPrice = 0;        // 0: not sold for gold
    int32_t requiredAds = 0;      // 0: advertisements do not unlock it
};

struct MapEntry {
    std::string iconPath;
    int32_t goldPrice = 0;
    int32_t requiredAds = 0;
};

// What a row shows, tested in this order: the price, the advertisement progress, or the
// choose / chosen mark.
enum class ShopRowState { GoldLocked, AdLocked, Unlocked };

class ShopCatalog {
public:
    static const std::vector<BossSkinEntry>& bossSkins();
    static const std::vector<MapEntry>& maps();

    // The state a row with this price, advertisement count and stored progress shows.
    static ShopRowState StateOf(int32_t goldPrice, int32_t requiredAds, int32_t progress);
    // A row already paid for or fully watched: a tap chooses it at no cost. A row with both
    // numbers 0 is free but not "bought".
    static bool IsBought(int32_t goldPrice, int32_t requiredAds, int32_t progress);
};

}  // namespace hh
