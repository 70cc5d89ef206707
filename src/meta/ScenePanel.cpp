/*
 * Collects the map rows, gives them their indexes and passes a choice on to them. Start builds the
 * list that OnEnable refreshes and OnChoose walks.
 */
#include "meta/ScenePanel.h"

#include "core/GameSave.h"
#include "meta/SceneItem.h"
#include "meta/ShopRows.h"
#include "platform/data/Reflect.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {

// If Start has not run yet, the list is empty and only the report is made.
void ScenePanel::OnEnable() {
    VarnoSDKManager::Instance().OnButtonShowLogEvent("RV_ShopScene");
    // The counters move while the shop is closed (every level played).
    for (const Ref<SceneItem>& item : items)
        if (SceneItem* row = item.TryGet())
            row->Refresh();
}

void ScenePanel::Start() {
    items.clear();
    for (SceneItem* item : ShopRows::Collect<SceneItem>(*m_Content)) {
        item->scenePanel = this;
        // The size before the append is the next free index: 0, 1, 2 and so on.
        item->SetIndex(static_cast<int>(items.size()));
        items.emplace_back(item);
    }
    // Comes last because the tap can call back into OnChoose, which needs the full list.
    ShopRows::TapRow(items, GameSave::GetSceneIndex());
}

void ScenePanel::OnChoose(int index, bool changeCurrent) {
    if (!changeCurrent)
        return;
    // The other rows are told false, so the previous choice loses its mark.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->OnChoose(static_cast<int>(i) == index);
}

void ScenePanel::Reflect(Reflector<ScenePanel>& r) {
    r.Field("m_Content", &ScenePanel::m_Content);
}

HH_REGISTER_COMPONENT(ScenePanel);

}  // namespace hh
