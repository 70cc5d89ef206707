/*
 * Holds the two price tables and the stateless rules that judge a row from its price, its
 * advertisement count and one stored number.
 */
#include "meta/ShopCatalog.h"

namespace hh {

const std::vector<BossSkinEntry>& ShopCatalog::bossSkins() {
    // Row order is what saves refer to, so inserting or moving a row changes what a stored index
    // means.
    static const std::vector<BossSkinEntry> rows = {
        {"Icon/shop_boss_default1", "Icon/shop_boss_default2", 0, 0},
        {"Icon/shop_boss_ip_siren1", "Icon/shop_boss_ip_siren2", 0, 1},
        {"Icon/shop_boss_ip_figure1", "Icon/shop_boss_ip_figure2", 0, 3},
        {"Icon/shop_boss_ip_blue1", "Icon/shop_boss_ip_blue2", 1000, 0},
    };
    return rows;
}

const std::vector<MapEntry>& ShopCatalog::maps() {
    static const std::vector<MapEntry> rows = {
        {"Icon/shop_map_bedroom", 0, 0},
        {"Icon/shop_map_kinder", 0, 1},
        {"Icon/shop_map_office", 0, 3},
        {"Icon/shop_map_stage", 1000, 0},
    };
    return rows;
}

// At price 1000, progress 999 is GoldLocked and 1000 Unlocked; with 3 advertisements, 2 is
// AdLocked and 3 Unlocked.
ShopRowState ShopCatalog::StateOf(int32_t goldPrice, int32_t requiredAds, int32_t progress) {
    if (goldPrice > 0 && progress < goldPrice)
        return ShopRowState::GoldLocked;
    if (requiredAds > 0 && progress < requiredAds)
        return ShopRowState::AdLocked;
    return ShopRowState::Unlocked;
}

bool ShopCatalog::IsBought(int32_t goldPrice, int32_t requiredAds, int32_t progress) {
    // At or past the goal: a progress beyond it (an edited save) must not ask for more.
    return (goldPrice > 0 && progress >= goldPrice) || (requiredAds > 0 && progress >= requiredAds);
}

}  // namespace hh
