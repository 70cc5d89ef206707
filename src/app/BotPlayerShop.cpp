// The bot in the shops, as a player with a plan: every other level it opens one of the two
// shops (they take turns). With 1000 gold it buys a gold row it has not bought yet; otherwise
// it watches an advertisement for a row that needs them (the last one chooses the row), and
// when nothing is left to unlock it chooses the next unlocked row after the chosen one, so a
// long run plays every map and every ghost skin. One tap in the shop, then Home.
#include <string>

#include "app/BotPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr int kGoldRowPrice = 1000;
constexpr const char* kSkinRows = "Canvas/ShopUI/Pages/Content/SkinPage/Rows/Skin";
constexpr const char* kMapRows = "Canvas/ShopUI/Pages/Content/MapPage/Rows/Map";

bool Shown(Scene& scene, const std::string& path) {
    GameObject* o = scene.FindByPath(path);
    return o != nullptr && o->activeInHierarchy();
}

std::string TextOf(Scene& scene, const std::string& path) {
    GameObject* o = scene.FindByPath(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text() : std::string();
}

// The number a label starts with, or 0.
int Number(const std::string& s) {
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

int BotPlayer::ReadGold(Scene& scene) const {
    return Number(TextOf(scene, "Canvas/Head/GoldPanel/GoldText"));
}

std::vector<BotPlayer::ShopRowView> BotPlayer::ReadShopRows(Scene& scene, int page) const {
    std::vector<ShopRowView> rows;
    for (int k = 0;; ++k) {
        std::string path = (page == 0 ? kSkinRows : kMapRows) + std::to_string(k);
        if (scene.FindByPath(path) == nullptr)
            break;
        ShopRowView row;
        row.path = path;
        if (Shown(scene, path + "/LockPanel/MoneyLab"))
            row.price = Number(TextOf(scene, path + "/LockPanel/MoneyLab"));
        row.adLocked = Shown(scene, path + "/LockPanel/AdLab");
        row.unlocked = Shown(scene, path + "/UnLockPanel");
        row.chosen = Shown(scene, path + "/UnLockPanel/ChooseLab");
        rows.push_back(row);
    }
    return rows;
}

bool BotPlayer::MaybeVisitShop(Scene& scene) {
    // Once per home screen, from the second level on, every other level.
    if (shopPlannedFor_ == levelsStarted_ || levelsStarted_ == 0)
        return false;
    shopPlannedFor_ = levelsStarted_;
    int gold = ReadGold(scene);
    if (gold >= kGoldRowPrice && (goldRowLocked_[0] || goldRowLocked_[1])) {
        errand_ = Errand::Buy;
        shopPage_ = goldRowLocked_[0] ? 0 : 1;
    } else if (levelsStarted_ % 2 == 0) {
        errand_ = Errand::Watch;
        shopPage_ = watchVisits_++ % 2;
    } else {
        return false;
    }
    shopActed_ = false;
    TapIfShown(scene, shopPage_ == 0 ? "Canvas/MainUI/SkinBtn/Btn" : "Canvas/MainUI/ShopBtn");
    return Wait(1.0);
}

void BotPlayer::OnShop(Scene& scene) {
    if (shopActed_) {
        TapIfShown(scene, "Canvas/Head/HomePanel/HomeBtn");
        Wait(1.0);
        return;
    }
    shopActed_ = true;
    std::vector<ShopRowView> rows = ReadShopRows(scene, shopPage_);
    int gold = ReadGold(scene);
    goldRowLocked_[shopPage_] = false;
    int target = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].price > 0)
            goldRowLocked_[shopPage_] = true;
        if (target < 0 && rows[i].price > 0 && rows[i].price <= gold)
            target = static_cast<int>(i);
    }
    if (target >= 0)
        goldRowLocked_[shopPage_] = false;  // bought now
    for (size_t i = 0; target < 0 && errand_ == Errand::Watch && i < rows.size(); ++i)
        if (rows[i].adLocked)
            target = static_cast<int>(i);
    if (target < 0) {
        // Nothing to unlock here: the next unlocked row after the chosen one.
        int chosen = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].chosen)
                chosen = static_cast<int>(i);
        for (size_t step = 1; target < 0 && step < rows.size(); ++step) {
            size_t i = (chosen + step) % rows.size();
            if (rows[i].unlocked)
                target = static_cast<int>(i);
        }
    }
    if (target >= 0) {
        GameObject* row = scene.FindByPath(rows[target].path);
        if (auto* rect = row ? row->GetComponent<RectTransform>() : nullptr)
            Tap(rect->ScreenRect().center());
    }
    Wait(1.5);  // an advertisement answers meanwhile
}

}  // namespace hh
