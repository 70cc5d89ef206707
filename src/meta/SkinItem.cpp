/*
 * Fills in ShopRow's hooks for ghost skins: offers come from the catalogue, progress from
 * GameSave's skin items and advertisements from the SDK manager. A tap's outcome goes to the
 * SkinPanel, which calls OnChoose back on its rows, and there the choice is saved.
 */
#include "meta/SkinItem.h"

#include <string>

#include "core/GameSave.h"
#include "meta/ShopCatalog.h"
#include "meta/SkinPanel.h"
#include "platform/data/Reflect.h"
#include "platform/log/EventLog.h"
#include "platform/ui/Image.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {

void SkinItem::Refresh() {
    // The catalogue is fixed, so a scene with more rows than skins gets blank icons instead of a
    // read past the end.
    if (index >= RowCount()) {
        iconImage->SetSprite(nullptr);
        return;  // the panels stay as they are
    }
    const BossSkinEntry& row = ShopCatalog::bossSkins()[index];
    iconImage->SetSpritePath(row.iconPath);
    int progress = GameSave::GetSkinShopItem(index);
    ShowState(ShopCatalog::StateOf(row.goldPrice, row.requiredAds, progress), OfferOf(index),
              progress);
}

void SkinItem::OnChoose(bool chosen) {
    ShopRow::OnChoose(chosen);
    if (!chosen)
        return;
    // Compared before the save below overwrites the old value, so choosing the current skin again
    // logs nothing.
    if (GameSave::GetBossSkin() != index)
        EventLog::Write("skin " + std::to_string(index));
    GameSave::SetBossSkin(index);
}

int SkinItem::RowCount() const {
    return static_cast<int>(ShopCatalog::bossSkins().size());
}

ShopRow::Offer SkinItem::OfferOf(int row) const {
    const BossSkinEntry& e = ShopCatalog::bossSkins()[row];
    return {e.goldPrice, e.requiredAds};
}

ShopRow::Progress SkinItem::progressReader() const {
    return &GameSave::GetSkinShopItem;
}

ShopRow::SetProgress SkinItem::progressWriter() const {
    return &GameSave::SetSkinShopItem;
}

void SkinItem::RequestAd(RewardResult onResult, ShowFailed onShowFailed) {
    VarnoSDKManager::Instance().OnShowShopSkinRVAd(std::move(onResult), std::move(onShowFailed));
}

void SkinItem::TellPanel(int row, bool changeCurrent) {
    // An advertisement can answer after the panel is gone; the progress is already stored by then.
    if (SkinPanel* panel = skinPanel.TryGet())
        panel->OnChoose(row, changeCurrent);
}

void SkinItem::Reflect(Reflector<SkinItem>&) {}

HH_REGISTER_COMPONENT(SkinItem);

}  // namespace hh
