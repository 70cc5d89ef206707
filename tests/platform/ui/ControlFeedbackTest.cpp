// How controls answer a finger: a held control is drawn darker and smaller (its rectangle and
// what a touch hits stay put) and springs back; a shake says no; every tap is reported once.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawListBuilder.h"

namespace hh::test {
namespace {

class ControlFeedbackTest : public UiTestScene {
protected:
    ControlFeedbackTest() {
        GameObject& o = ImageRect("Button", {100, 100, 400, 200});
        button = &o.AddComponent<Button>();
        Rectangle("Label", {0, 0, 400, 200}, &o).AddComponent<Text>().SetText("Go");
        scene.System<EventSystem>().onTap().AddListener([this](Selectable& s, bool taken) {
            log.push_back(s.name() + (taken ? ":taken" : ":denied"));
        });
    }
    UiDrawList Draw() {
        UiDrawList list;
        UiDrawListBuilder::Build(scene, list);
        return list;
    }
    UiQuad ButtonQuad() { return std::get<UiQuad>(Draw().items.at(0)); }
    UiText LabelText() { return std::get<UiText>(Draw().items.at(1)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    Button* button;
};

TEST_F(ControlFeedbackTest, AHeldButtonDrawsDarkerAndSmallerThenSpringsBack) {
    Frame();
    const UiQuad idle = ButtonQuad();
    const UiText idleLabel = LabelText();

    Input::InjectPointerDown(0, {300, 200});
    Frames(10);
    const UiQuad held = ButtonQuad();
    EXPECT_LT(held.rect.width, idle.rect.width * 0.97f);
    EXPECT_LT(held.color.r, idle.color.r * 0.9f);
    EXPECT_NEAR(held.rect.center().x, idle.rect.center().x, 0.01f);  // shrinks about its centre
    EXPECT_LT(LabelText().fontSize, idleLabel.fontSize);             // the label goes with it
    // Only the drawing moved: the rectangle, and so what a touch hits, stays as laid out.
    EXPECT_EQ(button->GetComponent<RectTransform>()->ScreenRect().width, 400.f);

    Input::InjectPointerUp(0, {300, 200});
    Frames(7);
    EXPECT_GT(ButtonQuad().rect.width, idle.rect.width + 2.f);  // the spring overshoots
    Frames(30);
    const UiQuad back = ButtonQuad();
    EXPECT_EQ(back.rect.width, idle.rect.width);
    EXPECT_EQ(back.color, idle.color);
    EXPECT_EQ(log, (std::vector<std::string>{"Button:taken"}));
}

TEST_F(ControlFeedbackTest, AReleaseAtTheEdgeOfAShrunkButtonStillClicks) {
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Input::InjectPointerDown(0, {102, 102});
    Frames(10);
    Input::InjectPointerUp(0, {102, 102});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlFeedbackTest, EveryTapIsReportedOnceTakenOrDenied) {
    button->onClick().AddListener([&] {
        if (log.size() == 1)
            button->Deny();  // the second tap cannot act
    });
    Tap({300, 200});
    Tap({300, 200});
    button->SetInteractable(false);
    Tap({300, 200});
    // A drag that another object takes over is no tap.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:taken", "Button:denied", "Button:denied"}));
}

TEST_F(ControlFeedbackTest, ADeniedTapShakesTheButtonAndSettles) {
    Frame();
    const float x = ButtonQuad().rect.x;
    button->SetInteractable(false);
    Tap({300, 200});
    float widest = 0.f;
    for (int i = 0; i < 20; ++i) {
        Frame();
        widest = std::max(widest, std::abs(ButtonQuad().rect.x - x));
    }
    EXPECT_GT(widest, 5.f);
    Frames(20);
    EXPECT_EQ(ButtonQuad().rect.x, x);
}

TEST_F(ControlFeedbackTest, AButtonHiddenWhileHeldComesBackAtRest) {
    Frame();
    const UiQuad idle = ButtonQuad();
    Input::InjectPointerDown(0, {300, 200});
    Frames(5);
    button->gameObject().SetActive(false);
    Input::InjectPointerUp(0, {300, 200});
    Frame();
    button->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(ButtonQuad().rect.width, idle.rect.width);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ControlFeedbackTest, ATogglePressesAndReportsItsTapToo) {
    GameObject& row = ImageRect("Row", {100, 600, 400, 200});
    Toggle& toggle = row.AddComponent<Toggle>();
    Input::InjectPointerDown(0, {300, 700});
    Frame();
    EXPECT_TRUE(toggle.isPressed());
    Input::InjectPointerUp(0, {300, 700});
    Frame();
    EXPECT_FALSE(toggle.isPressed());
    EXPECT_EQ(log, (std::vector<std::string>{"Row:taken"}));
}

}  // namespace
}  // namespace hh::test
