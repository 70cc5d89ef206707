/*
 * Turns a catch count into a coin total, keeps it in TotalCoin and passes it to the multiplier
 * strip if there is one, or straight to the label. OnSettlement has to run before GetCoinNum.
 */
#include "meta/RaceSettlementPanel.h"

#include <string>

#include "meta/HideSettlementWinMultiple.h"
#include "meta/SettlementText.h"
#include "platform/data/Reflect.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr int kBaseReward = 200;
constexpr int kRewardPerCatch = 100;

}  // namespace

void RaceSettlementPanel::OnSettlement(int caught, bool /*isWin*/) {
    BaseReward->SetText(std::to_string(kBaseReward));
    AliveReward->SetText(std::to_string(caught * kRewardPerCatch));
    // Three catches give 200 + 300 = 500.
    TotalCoin = kBaseReward + caught * kRewardPerCatch;
    // The strip resets its base when enabled, so it must already be showing here or this total is
    // lost.
    if (HideSettlementWinMultiple* strip = Multipe.TryGet())
        strip->SetBaseNum(TotalCoin);
    else
        CoinNum->SetText(std::to_string(TotalCoin));
}

// The plain payout comes from the stored number, so a label that a strip keeps rewriting cannot
// change it.
int RaceSettlementPanel::GetCoinNum(bool withAd) {
    if (!withAd)
        return TotalCoin;
    return SettlementText::AmountAfterSign(CoinNum->text(), TotalCoin);
}

void RaceSettlementPanel::Reflect(Reflector<RaceSettlementPanel>& r) {
    r.Field("BaseReward", &RaceSettlementPanel::BaseReward);
    r.Field("AliveReward", &RaceSettlementPanel::AliveReward);
    r.Field("CoinNum", &RaceSettlementPanel::CoinNum);
    r.Field("Multipe", &RaceSettlementPanel::Multipe);
}

HH_REGISTER_COMPONENT(RaceSettlementPanel);

}  // namespace hh
