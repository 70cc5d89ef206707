/*
 * Carries a tap on a shop row from its toggle to the shop panel. The toggle's listener calls
 * OnValueChange, which reads the offer and the progress through the subclass's hooks and then
 * chooses, buys, asks for an advertisement or refuses. Progress lives in the store and not in the
 * row, so each write is followed by Refresh, which draws from there. Awake has to find the child
 * parts before a row is drawn, because ShowState works on them.
 */
#include "meta/ShopRow.h"

#include <string>

#include "core/GameSave.h"
#include "core/SoundManager.h"
#include "core/ToastPanel.h"
#include "meta/ShopCatalog.h"
#include "platform/prefs/PrefsTransaction.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace hh {
namespace {

constexpr const char* kPurchaseSound = "购买";
constexpr const char* kShortOfGold = "Not enough gold";
constexpr Color kShortColour{1.f, 0.42f, 0.42f, 1.f};

Ref<GameObject> Child(const Transform& parent, const char* path) {
    Transform* t = parent.Find(path);
    return t ? Ref<GameObject>(&t->gameObject()) : Ref<GameObject>();
}

template <class T>
Ref<T> ChildComponent(const Transform& parent, const char* path) {
    Transform* t = parent.Find(path);
    return t ? Ref<T>(t->gameObject().GetComponent<T>()) : Ref<T>();
}

}  // namespace

void ShopRow::Awake() {
    unlockPanel = Child(transform(), "UnLockPanel");
    chooseLabel = Child(transform(), "UnLockPanel/ChooseLab");
    unchooseLabel = Child(transform(), "UnLockPanel/UnChooseLab");
    lockPanel = Child(transform(), "LockPanel");
    adLabel = ChildComponent<Text>(transform(), "LockPanel/AdLab");
    moneyLabel = ChildComponent<Text>(transform(), "LockPanel/MoneyLab");
    iconImage = ChildComponent<Image>(transform(), "Background/IconImg");
    // Taken before ShowPriceColour can paint the label red, so this is the colour to go back to
    // once there is enough gold.
    if (Text* price = moneyLabel.TryGet())
        priceColour_ = price->color();
}

void ShopRow::OnEnable() {
    ShowPriceColour();  // the gold may have changed since the shop was last open
    if (Toggle* toggle = gameObject().GetComponent<Toggle>()) {
        toggle_ = toggle;
        listener_ = toggle->onValueChanged().AddListener([this](bool on) { OnValueChange(on); });
    }
}

// Pairs with OnEnable: a listener left behind would make each tap act twice after the shop is
// reopened.
void ShopRow::OnDisable() {
    if (Toggle* toggle = toggle_.TryGet())
        toggle->onValueChanged().RemoveListener(listener_);
    toggle_ = Ref<Toggle>();
}

void ShopRow::SetIndex(int i) {
    index = i;
    Refresh();
}

void ShopRow::ShowState(ShopRowState state, const Offer& offer, int progress) {
    bool locked = state != ShopRowState::Unlocked;
    lockPanel->SetActive(locked);
    unlockPanel->SetActive(!locked);
    // Cleared first, so that an unlocked row, which returns early, leaves no old price for
    // ShowPriceColour to act on.
    shownPrice_ = 0;
    if (!locked)
        return;
    bool gold = state == ShopRowState::GoldLocked;
    moneyLabel->gameObject().SetActive(gold);
    adLabel->gameObject().SetActive(!gold);
    shownPrice_ = gold ? offer.goldPrice : 0;
    if (gold)
        moneyLabel->SetText(std::to_string(offer.goldPrice));
    else
        adLabel->SetText(std::to_string(progress) + "/" + std::to_string(offer.requiredAds));
    ShowPriceColour();
}

// Gold equal to the price is enough: at 1000, a balance of 999 shows red and 1000 the label's own
// colour.
void ShopRow::ShowPriceColour() {
    if (Text* price = moneyLabel.TryGet(); price != nullptr && shownPrice_ > 0)
        price->SetColor(GameSave::GetGold() < shownPrice_ ? kShortColour : priceColour_);
}

void ShopRow::OnChoose(bool chosen) {
    chooseLabel->SetActive(chosen);
    unchooseLabel->SetActive(!chosen);
}

void ShopRow::OnValueChange(bool isOn) {
    if (!isOn)
        return;
    // Comes before every other exit, so the next tap is again a change from off to on, whatever
    // this one leads to.
    SpringBack();
    if (index >= RowCount())
        return;  // no such row: the panel is not told
    const Offer offer = OfferOf(index);
    const int progress = progressReader()(index);
    bool changeCurrent = false;
    if (ShopCatalog::IsBought(offer.goldPrice, offer.requiredAds, progress)) {
        Refresh();
        changeCurrent = true;
    } else if (offer.goldPrice <= 0 || GameSave::GetGold() < offer.goldPrice) {
        // Reached with no gold price or too little gold. A 0/0 row skips the advertisement and is
        // chosen free; a row at 1000 with 400 gold and no advertisement count is refused.
        if (offer.requiredAds > 0) {
            AskForAd(offer);
            return;  // the advertisement's handlers tell the panel
        }
        changeCurrent = offer.goldPrice == 0;  // a free row; an unaffordable one stays as is
        if (!changeCurrent)
            RefuseShortOfGold();
    } else {
        Buy(offer);
        changeCurrent = true;
    }
    TellPanel(index, changeCurrent);
}

void ShopRow::Buy(const Offer& offer) {
    {
        // Stored together or not at all: a kill between them would take the gold and leave
        // the row for sale, to be bought again.
        PrefsTransaction purchase;
        GameSave::AddGold(-offer.goldPrice);
        // Storing the price itself as progress is what marks the row bought: 1000 >= 1000
        // satisfies IsBought from then on.
        progressWriter()(index, offer.goldPrice);
    }
    Refresh();
    OnUnlocked(index);
    SoundManager::Instance().PlayAudioByName(kPurchaseSound);
}

void ShopRow::AskForAd(const Offer& offer) {
    // The handlers outlive the tap (and maybe the open shop): they write the progress through
    // the store even if the row is gone, and show it on the row only while it is there.
    const int row = index;
    const int required = offer.requiredAds;
    // These are plain function pointers, so the handlers can call them without touching the row.
    Progress read = progressReader();
    SetProgress write = progressWriter();
    auto refresh = IfAlive(this, &ShopRow::Refresh);
    auto unlock = IfAlive(this, &ShopRow::OnUnlocked);
    auto tell = IfAlive(this, &ShopRow::TellPanel);
    auto onResult = [row, required, read, write, refresh, unlock, tell](bool earned) {
        if (!earned)
            return;
        // Read when the result arrives, not at the tap, so progress stored in between is kept: 1
        // of 3 becomes 2 of 3.
        int watched = read(row) + 1;
        write(row, watched);
        refresh();
        // Only the advertisement that reaches the count unlocks, 2 + 1 == 3; a further result
        // would store 4 and choose nothing.
        bool unlocked = watched == required;
        if (unlocked) {
            unlock(row);
            SoundManager::Instance().PlayAudioByName(kPurchaseSound);
        }
        tell(row, unlocked);
    };
    auto onShowFailed = [row, refresh, tell] {
        refresh();
        tell(row, false);
    };
    RequestAd(onResult, onShowFailed);
}

void ShopRow::RefuseShortOfGold() {
    if (Toggle* toggle = toggle_.TryGet())
        toggle->Deny();
    // Gold may have been spent on another row since this price was drawn, so its colour is worked
    // out again.
    ShowPriceColour();
    ToastPanel::ShowIn(scene(), kShortOfGold);
}

void ShopRow::SpringBack() {
    if (Toggle* toggle = toggle_.TryGet())
        toggle->SetIsOnWithoutNotify(false);
}

}  // namespace hh
