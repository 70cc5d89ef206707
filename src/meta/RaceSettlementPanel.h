#pragma once
// A race result sub-panel: base reward, catch reward and the total (or the multiplier strip
// over the total).

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class HideSettlementWinMultiple;
class Text;

class RaceSettlementPanel : public Component {
public:
    Ref<Text> BaseReward;
    Ref<Text> AliveReward;
    Ref<Text> CoinNum;
    Ref<HideSettlementWinMultiple> Multipe;  // may be empty

    int TotalCoin = 0;

    void OnSettlement(int caught, bool isWin);
    // TotalCoin, or with an advertisement the amount written in CoinNum.
    int GetCoinNum(bool withAd);

    static void Reflect(Reflector<RaceSettlementPanel>& r);
};

}  // namespace hh
