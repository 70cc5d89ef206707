/*
 * Fills one map row from the catalog and the saved progress, and gives the shared row logic its
 * map versions of prices, storage, advertisement and reporting. A choice travels from TellPanel to
 * the panel, which calls OnChoose on its rows; only the newly chosen row stores the index and
 * changes the map.
 */
#include "meta/SceneItem.h"

#include <string>

#include "core/GameFlow.h"
#include "core/GameSave.h"
#include "meta/ScenePanel.h"
#include "meta/ShopCatalog.h"
#include "platform/data/Reflect.h"
#include "platform/log/EventLog.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

// Gives an empty reference when the child is missing; a child without a Text is passed on as
// whatever GetComponent returns.
Ref<Text> ChildText(const Transform& parent, const char* path) {
    Transform* t = parent.Find(path);
    return t ? Ref<Text>(t->gameObject().GetComponent<Text>()) : Ref<Text>();
}

}  // namespace

void SceneItem::Awake() {
    ShopRow::Awake();
    playTimeLabel = ChildText(transform(), "PlayTimeLab");
    winTimeLabel = ChildText(transform(), "WinTimeLab");
}

void SceneItem::Refresh() {
    // A row beyond the catalog has no entry to read, so it shows no icon and neither the lock nor
    // the unlock panel. Its counters are still written below.
    if (index >= RowCount()) {
        iconImage->SetSprite(nullptr);
        lockPanel->SetActive(false);
        unlockPanel->SetActive(false);
    } else {
        const MapEntry& row = ShopCatalog::maps()[index];
        iconImage->SetSpritePath(row.iconPath);
        int progress = GameSave::GetSceneShopItem(index);
        ShowState(ShopCatalog::StateOf(row.goldPrice, row.requiredAds, progress), OfferOf(index),
                  progress);
    }
    playTimeLabel->SetText(std::to_string(GameSave::GetScenePlayTime(index)));
    winTimeLabel->SetText(std::to_string(GameSave::GetSceneWinTime(index)));
}

void SceneItem::OnChoose(bool chosen) {
    ShopRow::OnChoose(chosen);
    // The rows losing the choice stop here after the base class has handled their marks. So does
    // the row of the stored map, which is why the tap made when the shop starts does not load the
    // map again.
    if (!chosen || GameSave::GetSceneIndex() == index)
        return;
    GameSave::SetSceneIndex(index);
    EventLog::Write("map " + std::to_string(index));
    GameFlow::Instance().ChooseMap(index);
}

int SceneItem::RowCount() const {
    return static_cast<int>(ShopCatalog::maps().size());
}

ShopRow::Offer SceneItem::OfferOf(int row) const {
    const MapEntry& e = ShopCatalog::maps()[row];
    return {e.goldPrice, e.requiredAds};
}

// The base class gets plain function pointers, so the reader here and the writer below must use
// the same saved counter, or progress written by one would not be seen by the other.
ShopRow::Progress SceneItem::progressReader() const {
    return &GameSave::GetSceneShopItem;
}

ShopRow::SetProgress SceneItem::progressWriter() const {
    return &GameSave::SetSceneShopItem;
}

void SceneItem::RequestAd(RewardResult onResult, ShowFailed onShowFailed) {
    VarnoSDKManager::Instance().OnShowShopSceneRVAd(std::move(onResult), std::move(onShowFailed));
}

void SceneItem::OnUnlocked(int row) {
    VarnoSDKManager::Instance().OnSceneUnlockLogEvent(row);
}

// With changeCurrent set, this leads back into OnChoose on this row as well as on the others.
void SceneItem::TellPanel(int row, bool changeCurrent) {
    if (ScenePanel* panel = scenePanel.TryGet())
        panel->OnChoose(row, changeCurrent);
}

// Nothing comes from scene data: the panel's Start sets scenePanel and Awake finds the labels.
void SceneItem::Reflect(Reflector<SceneItem>&) {}

HH_REGISTER_COMPONENT(SceneItem);

}  // namespace hh
