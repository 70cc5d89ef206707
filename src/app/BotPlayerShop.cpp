// The bot in the shops, as a player with a plan: every other level it opens one of the two
// shops (they take turns). With 1000 gold it buys a gold row it has not bought yet; otherwise
// it watches an advertisement for a row that needs them (the last one chooses the row), and
// when nothing is left to unlock it chooses the next unlocked row after the chosen one, so a
// long run plays every map and every ghost skin. One tap in the shop, then Home.
#include <string>

#include "app/BotPlayer.h"
#include "meta/ShopRow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr int kGoldRowPrice = 1000;

// A part of a shop row the row found when it woke; its name for an error otherwise.
template <class T>
T* Part(const Ref<T>& part, const ShopRow& row, const char* name, std::string& missing) {
    if (T* found = part.TryGet())
        return found;
    if (missing.empty())
        missing = "the " + std::string(name) + " of the shop row " + row.gameObject().name() +
                  ": the ShopRow found none when it woke";
    return nullptr;
}

GameObject* ObjectOf(Text* text) {
    return text ? &text->gameObject() : nullptr;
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

int BotPlayer::ReadGold() const {
    Text* gold = targets_.goldLabel.TryGet();
    return gold ? Number(gold->text()) : 0;
}

// What each row of the page shows: its price, its advertisement progress, its unlocked and
// chosen marks. A row without one of its parts fails the bot.
std::vector<BotPlayer::ShopRowView> BotPlayer::ReadShopRows(int page) {
    std::vector<ShopRowView> rows;
    std::string missing;
    for (const Ref<ShopRow>& ref : targets_.shopRows[page]) {
        ShopRow* row = ref.TryGet();
        if (row == nullptr)
            continue;
        Text* money = Part(row->moneyLabel, *row, "price label", missing);
        Text* ad = Part(row->adLabel, *row, "advertisement label", missing);
        GameObject* unlocked = Part(row->unlockPanel, *row, "unlocked panel", missing);
        GameObject* chosen = Part(row->chooseLabel, *row, "chosen mark", missing);
        ShopRowView view;
        view.row = ref;
        if (Shown(ObjectOf(money)))
            view.price = Number(money->text());
        view.adLocked = Shown(ObjectOf(ad));
        view.unlocked = Shown(unlocked);
        view.chosen = Shown(chosen);
        rows.push_back(view);
    }
    if (!missing.empty())
        Fail(missing);
    return rows;
}

bool BotPlayer::MaybeVisitShop() {
    // Once per home screen, from the second level on, every other level.
    if (shopPlannedFor_ == levelsStarted_ || levelsStarted_ == 0)
        return false;
    shopPlannedFor_ = levelsStarted_;
    int gold = ReadGold();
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
    TapIfShown(shopPage_ == 0 ? targets_.skinShopButton : targets_.mapShopButton);
    return Wait(1.0);
}

void BotPlayer::OnShop() {
    if (shopActed_) {
        TapIfShown(targets_.homeButton);
        Wait(1.0);
        return;
    }
    shopActed_ = true;
    std::vector<ShopRowView> rows = ReadShopRows(shopPage_);
    if (failed_)
        return;
    int gold = ReadGold();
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
        ShopRow* row = rows[target].row.TryGet();
        if (auto* rect = row ? row->gameObject().GetComponent<RectTransform>() : nullptr)
            Tap(rect->ScreenRect().center());
    }
    Wait(1.5);  // an advertisement answers meanwhile
}

}  // namespace hh
