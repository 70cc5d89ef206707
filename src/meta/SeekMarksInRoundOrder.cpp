#include "meta/SeekMarksInRoundOrder.h"

#include <algorithm>

#include "hideandseek/SeekLeftItem.h"
#include "meta/SeekSettlementPanel.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {

// Taken at the first arrangement, when every rectangle has woken and stands where the scene
// data put it.
void SeekMarksInRoundOrder::RecordSlots() {
    for (const Ref<GameObject>& icon : m_Panel->FindImgList)
        slots_.push_back(icon ? icon->transform().localPosition() : glm::vec3(0.f));
}

void SeekMarksInRoundOrder::Arrange() {
    if (!m_Panel)
        return;
    if (slots_.empty())
        RecordSlots();
    const auto& found = m_Panel->FindImgList;
    const auto& missed = m_Panel->NoFindImgList;
    const size_t n = std::min({slots_.size(), m_RoundMarks.size(), missed.size(), found.size()});
    // The guesses that found someone, in order; the panel shows that many found icons.
    std::vector<size_t> hits, misses;
    for (size_t i = 0; i < n; ++i) {
        const SeekLeftItem* mark = m_RoundMarks[i].TryGet();
        const bool hit = mark != nullptr && mark->m_FindImg && mark->m_FindImg->activeSelf();
        (hit ? hits : misses).push_back(i);
    }
    size_t shownFound = 0;
    while (shownFound < n && found[shownFound] && found[shownFound]->activeSelf())
        ++shownFound;
    if (shownFound != hits.size())
        return;  // the card speaks of another round than the marks: leave it as it is
    for (size_t k = 0; k < hits.size(); ++k)
        found[k]->transform().SetLocalPosition(slots_[hits[k]]);
    for (size_t k = 0; k < misses.size(); ++k) {
        if (const Ref<GameObject>& icon = missed[hits.size() + k])
            icon->transform().SetLocalPosition(slots_[misses[k]]);
    }
}

void SeekMarksInRoundOrder::Reflect(Reflector<SeekMarksInRoundOrder>& r) {
    r.Field("m_Panel", &SeekMarksInRoundOrder::m_Panel);
    r.Field("m_RoundMarks", &SeekMarksInRoundOrder::m_RoundMarks);
}

HH_REGISTER_COMPONENT(SeekMarksInRoundOrder);

}  // namespace hh
