#pragma once
// The hunter-win sub-panel: one found or missed icon per search attempt and the coin text.

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Text;

class SeekSettlementPanel : public Component {
public:
    std::vector<Ref<GameObject>> FindImgList;
    std::vector<Ref<GameObject>> NoFindImgList;  // at least as long as FindImgList
    Ref<Text> CoinNum;

    void OnSettlement(int found);

    static void Reflect(Reflector<SeekSettlementPanel>& r);
};

}  // namespace hh
