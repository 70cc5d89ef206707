/*
 * Shows a hunter's result as coins and icon pairs, with one icon of each pair visible.
 */
#include "meta/SeekSettlementPanel.h"

#include <string>

#include "platform/data/Reflect.h"
#include "platform/ui/Text.h"

namespace hh {

void SeekSettlementPanel::OnSettlement(int found) {
    CoinNum->SetText("+" + std::to_string(found * 100));
    for (size_t k = 0; k < FindImgList.size(); ++k) {
        // With 2 found and three pairs, pairs 0 and 1 show the found icon, pair 2 the missed one,
        // and the label reads "+200".
        bool wasFound = static_cast<int>(k) < found;
        FindImgList[k]->SetActive(wasFound);
        NoFindImgList.at(k)->SetActive(!wasFound);
    }
}

void SeekSettlementPanel::Reflect(Reflector<SeekSettlementPanel>& r) {
    r.Field("FindImgList", &SeekSettlementPanel::FindImgList);
    r.Field("NoFindImgList", &SeekSettlementPanel::NoFindImgList);
    r.Field("CoinNum", &SeekSettlementPanel::CoinNum);
}

HH_REGISTER_COMPONENT(SeekSettlementPanel);

}  // namespace hh
