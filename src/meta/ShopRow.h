#pragma once
// ShopRow: what a row of either shop has in common. It finds its parts by child name when it
// wakes ("UnLockPanel" with "ChooseLab" and "UnChooseLab", "LockPanel" with "AdLab" and
// "MoneyLab", "Background/IconImg"), draws the row state, and runs the one-tap rule:
//
// - a bought row (or a free one) is chosen at no cost;
// - a gold row the player can afford is paid for with AddGold(-price), stored as bought,
//   chosen, and "购买" plays;
// - otherwise a row with an advertisement count asks for one rewarded advertisement; the
//   handlers belong to that tap. Earned: the progress goes up by one, and the advertisement
//   that completes the count chooses the row and plays "购买". Closed early: nothing at all.
//   Not shown: the row is redrawn and the panel told, without choosing;
// - a gold row the player cannot afford buys nothing and chooses nothing; the tap is denied
//   (the row shakes and buzzes) and a toast says "Not enough gold". Its price shows red
//   whenever the saved gold is short of it.
// In every case but a pending advertisement the panel is told at once (for its preview).
//
// The row's toggle delivers the tap. It springs back off after every tap, so tapping the same
// row again (the second advertisement of a three-advertisement row) acts again. The
// advertisement handlers write the progress even after the shop closed.

#include <cstdint>
#include <functional>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Image;
class Text;
class Toggle;
enum class ShopRowState;

class ShopRow : public Component {
public:
    int index = 0;  // row of the catalogue list
    Ref<GameObject> unlockPanel;
    Ref<GameObject> chooseLabel;
    Ref<GameObject> unchooseLabel;
    Ref<GameObject> lockPanel;
    Ref<Text> adLabel;
    Ref<Text> moneyLabel;
    Ref<Image> iconImage;

    void SetIndex(int i);
    // Redraws the row from the catalogue and the stored progress.
    virtual void Refresh() = 0;
    // The row was tapped (its toggle switched on).
    void OnValueChange(bool isOn);
    // Shows the chosen or the not-chosen mark; the shops store the choice.
    virtual void OnChoose(bool chosen);

protected:
    // One row of the catalogue, as the tap rule needs it.
    struct Offer {
        int32_t goldPrice = 0;
        int32_t requiredAds = 0;
    };
    using Progress = int (*)(int row);
    using SetProgress = void (*)(int row, int value);
    using RewardResult = std::function<void(bool)>;
    using ShowFailed = std::function<void()>;

    virtual int RowCount() const = 0;
    virtual Offer OfferOf(int row) const = 0;
    virtual Progress progressReader() const = 0;
    virtual SetProgress progressWriter() const = 0;
    virtual void RequestAd(RewardResult onResult, ShowFailed onShowFailed) = 0;
    // A row has just been unlocked by gold or by its last advertisement.
    virtual void OnUnlocked(int /*row*/) {}
    virtual void TellPanel(int row, bool changeCurrent) = 0;

    // Shows the lock panel with the price or "p/n", or the unlock panel.
    void ShowState(ShopRowState state, const Offer& offer, int progress);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(const Offer& offer);
    void AskForAd(const Offer& offer);
    void SpringBack();
    void RefuseShortOfGold();
    void ShowPriceColour();

    Ref<Toggle> toggle_;
    int listener_ = 0;
    int shownPrice_ = 0;  // the gold price on the lock panel, 0 when none is shown
    Color priceColour_;   // the price's colour when the gold is there
};

}  // namespace hh
