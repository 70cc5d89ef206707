/*
 * Sets up the skin rows and relays each tap's result to the preview and the marks. Start sends the
 * stored skin through the same tap path a player uses, so the first preview and mark need no code
 * of their own.
 */
#include "meta/SkinPanel.h"

#include "core/GameSave.h"
#include "meta/ShopCatalog.h"
#include "meta/ShopRows.h"
#include "meta/SkinItem.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {

void SkinPanel::OnEnable() {
    VarnoSDKManager::Instance().OnButtonShowLogEvent("RV_ShopSkin");
}

void SkinPanel::Start() {
    if (Transform* pre = transform().Find("PreImg"))
        previewImage = pre->gameObject().GetComponent<Image>();
    items.clear();
    for (SkinItem* item : ShopRows::Collect<SkinItem>(*m_Content)) {
        // Panel and index must be set before TapRow below, since the tap reports back through
        // them.
        item->skinPanel = this;
        item->index = static_cast<int>(items.size());
        item->Refresh();
        items.emplace_back(item);
    }
    ShopRows::TapRow(items, GameSave::GetBossSkin());
}

void SkinPanel::OnChoose(int index, bool changeCurrent) {
    const auto& skins = ShopCatalog::bossSkins();
    if (index >= 0 && index < static_cast<int>(skins.size()))
        previewImage->SetSpritePath(skins[index].previewIconPath);
    else
        previewImage->SetSprite(nullptr);
    if (!changeCurrent)
        return;
    // Every row is told, so the old mark goes out as the new one lights; only the matching row
    // saves.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->OnChoose(static_cast<int>(i) == index);
}

void SkinPanel::Reflect(Reflector<SkinPanel>& r) {
    r.Field("m_Content", &SkinPanel::m_Content);
}

HH_REGISTER_COMPONENT(SkinPanel);

}  // namespace hh
