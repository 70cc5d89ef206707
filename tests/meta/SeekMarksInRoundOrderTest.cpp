// The hunter's result card keeps the order of the guesses: the icons the result panel shows
// are moved onto the slots of the guesses they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hideandseek/SeekLeftItem.h"
#include "meta/SeekMarksInRoundOrder.h"
#include "meta/SeekSettlementPanel.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

// The values rise evenly by 220. The test below turns an x back into a slot number with that step
// and compares sorted positions with this array, so a new spacing or order must be carried into
// that formula too.
constexpr float kSlotX[] = {-220.f, 0.f, 220.f};

class SeekMarksInRoundOrderTest : public testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>();
        GameObject& card = scene->CreateObject("Card");
        panel = &card.AddComponent<SeekSettlementPanel>();
        panel->CoinNum = scene->CreateObject("CoinNum", &card.transform()).AddComponent<Text>();
        GameObject& hud = scene->CreateObject("Hud");
        for (int k = 0; k < 3; ++k) {
            // Both lists get an icon at the same place for each k, so before anything is moved the
            // found and the missed icon of one index lie on top of each other.
            for (auto* list : {&panel->FindImgList, &panel->NoFindImgList}) {
                GameObject& icon = scene->CreateObject("Icon", &card.transform());
                icon.transform().SetLocalPosition({kSlotX[k], 180.f, 0.f});
                list->push_back(icon);
            }
            GameObject& item = scene->CreateObject("Item" + std::to_string(k), &hud.transform());
            for (const char* child : {"NomralImg", "FindImg", "ErrorImg", "SureImg"})
                scene->CreateObject(child, &item.transform());
            marks.push_back(&item.AddComponent<SeekLeftItem>());
        }
        order = &card.AddComponent<SeekMarksInRoundOrder>();
        order->m_Panel = *panel;
        // Index i of the round marks is the i-th guess. The test relies on this when it sets
        // marks[i] from round[i].
        for (SeekLeftItem* m : marks)
            order->m_RoundMarks.push_back(*m);
        scene->Frame(1.0 / 60.0);
    }

    float X(const Ref<GameObject>& icon) const { return icon->transform().localPosition().x; }

    // Declared before the scene and so destroyed after it: the capture outlives the scene's
    // teardown. The raw pointers below belong to objects in the scene.
    LogCapture log;
    std::unique_ptr<Scene> scene;
    SeekSettlementPanel* panel = nullptr;
    SeekMarksInRoundOrder* order = nullptr;
    std::vector<SeekLeftItem*> marks;
};

TEST_F(SeekMarksInRoundOrderTest, TheShownIconsStandOnTheSlotsOfTheirGuesses) {
    struct Case {
        std::vector<bool> round;
    };
    // The hits come as one, two, one, three and none, at changing places. All cases share one
    // scene, so each also starts from the icon positions the case before it left behind.
    const Case cases[] = {{{false, false, true}},
                          {{true, false, true}},
                          {{false, true, false}},
                          {{true, true, true}},
                          {{false, false, false}}};
    for (const Case& c : cases) {
        int found = 0;
        for (size_t i = 0; i < c.round.size(); ++i) {
            marks[i]->OnFind(c.round[i]);
            found += c.round[i] ? 1 : 0;
        }
        // The panel is told only how many guesses hit, not which. For {false, false, true} it gets
        // 1, and only the marks can tell that the hit belongs on the third slot.
        panel->OnSettlement(found);
        // Positions are read only after a frame has run with both the marks and the panel set.
        scene->Frame(1.0 / 60.0);
        std::vector<float> hits, misses;
        for (int k = 0; k < 3; ++k) {
            if (panel->FindImgList[k]->activeSelf())
                hits.push_back(X(panel->FindImgList[k]));
            if (panel->NoFindImgList[k]->activeSelf())
                misses.push_back(X(panel->NoFindImgList[k]));
        }
        // Read left to right, the card says what the hunt's marks said.
        std::vector<bool> shown(3);
        // Adding 0.5 before the cast rounds to the nearest slot instead of cutting down: -220
        // gives 0.5 and slot 0, 0 gives 1.5 and slot 1, 220 gives 2.5 and slot 2.
        for (float x : hits)
            shown[static_cast<size_t>((x + 220.f) / 220.f + 0.5f)] = true;
        EXPECT_EQ(shown, c.round) << "found " << found;
        std::vector<float> all = hits;
        all.insert(all.end(), misses.begin(), misses.end());
        std::sort(all.begin(), all.end());
        // The comparison above looks at hits only, so a missed icon under a found one would pass
        // it. Here {false, false, true} must give hits {220} and misses {-220, 0}; a doubled or
        // empty slot changes the sorted list. The floats are compared exactly.
        EXPECT_EQ(all, std::vector<float>(std::begin(kSlotX), std::end(kSlotX)))
            << "every slot holds one icon";
    }
}

}  // namespace
}  // namespace hh::test
