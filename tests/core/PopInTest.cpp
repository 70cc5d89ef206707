// A card that pops in: from small, past its size and back, with its sound; hidden midway it
// is at its place and size again.
#include "CoreFixture.h"
#include "core/PopIn.h"
#include "platform/ui/RectTransform.h"

namespace hh::test {
namespace {

struct PopInTest : CoreFixture {
    GameObject* card = nullptr;
    RectTransform* rect = nullptr;
    // A hidden card at (0, 120) with a PopIn, in a built scene.
    PopIn& HiddenCard() {
        Build();
        card = &Obj("Card", nullptr, false);
        rect = &card->AddComponent<RectTransform>();
        rect->SetAnchoredPosition({0.f, 120.f});
        return card->AddComponent<PopIn>();
    }
};

TEST_F(PopInTest, ACardGrowsPastItsSizeSettlesAndPlaysItsSound) {
    PopIn& pop = HiddenCard();
    pop.m_FromScale = 0.4f;
    pop.m_Sound = "CardPop";
    card->SetActive(true);
    EXPECT_EQ(audio->Count(AudioEvent::Kind::PlayOneShot, "CardPop"), 1);
    EXPECT_NEAR(card->transform().localScale().x, 0.4f, 1e-4f);  // small on its first frame
    float largest = 0.f;
    for (int i = 0; i < 40; ++i) {
        Run(1);
        largest = std::max(largest, card->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.02f);  // the overshoot
    EXPECT_EQ(card->transform().localScale().x, 1.f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, 120.f));
}

TEST_F(PopInTest, ADroppingCardHiddenMidwayIsBackInItsPlace) {
    PopIn& pop = HiddenCard();
    pop.m_FromScale = 0.9f;
    pop.m_FromOffsetY = 400.f;
    pop.m_Ease = "OutBounce";
    card->SetActive(true);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, 520.f));
    Run(10);
    card->SetActive(false);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, 120.f));
    EXPECT_EQ(card->transform().localScale().x, 1.f);
}

}  // namespace
}  // namespace hh::test
