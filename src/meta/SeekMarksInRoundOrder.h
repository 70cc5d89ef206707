#pragma once
// SeekMarksInRoundOrder: the hunter's result card shows its found and missed icons in the
// order the guesses were made, as the marks at the top of the hunt showed them (a miss, a
// miss, a find stays ✗ ✗ ✓). The result panel switches on the first `found` found icons and
// the missed icons after them; this component only moves the shown icons onto the slots of
// the guesses they stand for. The slots are where the icon pairs stand in the scene data.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class SeekLeftItem;
class SeekSettlementPanel;

class SeekMarksInRoundOrder : public Component {
public:
    Ref<SeekSettlementPanel> m_Panel;
    std::vector<Ref<SeekLeftItem>> m_RoundMarks;  // the hunt's marks, one per guess in order

    // Moves the shown icons onto the slots of their guesses.
    void Arrange();

    static void Reflect(Reflector<SeekMarksInRoundOrder>& r);

protected:
    void LateUpdate() override { Arrange(); }

private:
    void RecordSlots();

    std::vector<glm::vec3> slots_;
};

}  // namespace hh
