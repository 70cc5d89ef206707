#pragma once
// SkinItem: one row of the ghost-skin shop (see ShopRow for the tap rule). Choosing a row
// stores its index as "BossSkin", the skin the ghost of the next hide-and-seek round wears.

#include "meta/ShopRow.h"
#include "platform/data/Reflector.h"

namespace hh {

class SkinPanel;

class SkinItem : public ShopRow {
public:
    Ref<SkinPanel> skinPanel;

    void Refresh() override;
    void OnChoose(bool chosen) override;

    static void Reflect(Reflector<SkinItem>& r);

protected:
    int RowCount() const override;
    Offer OfferOf(int row) const override;
    Progress progressReader() const override;
    SetProgress progressWriter() const override;
    void RequestAd(RewardResult onResult, ShowFailed onShowFailed) override;
    void TellPanel(int row, bool changeCurrent) override;
};

}  // namespace hh
