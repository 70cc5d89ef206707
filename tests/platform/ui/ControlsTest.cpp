/*
 * Checks how buttons, toggles, sliders and scroll views turn pointer input and setter calls into
 * state changes and events. Each fixture builds its controls in its constructor and hooks up
 * listeners or recorders that append to a list, so a test can compare both what was raised and in
 * which order. Input is injected first and takes effect when a frame runs; the setters act at
 * once. Event bindings that name a method by string go to a BindingTarget, which collects the
 * arguments it receives.
 */
#include <gtest/gtest.h>

#include "BindingTarget.h"
#include "UiTestScene.h"
#include "platform/data/Reflect.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace hh::test {

// Bindings in these tests name Hit and Ping as strings, and those names come from the type's
// Reflect function. The registration stands in a source file, so including the header elsewhere
// does not repeat it.
HH_REGISTER_COMPONENT(BindingTarget);

namespace {

using Log = std::vector<std::string>;

// One button at the origin, 200 x 100, so a tap at {10, 10} lands on it. The pointer does not own
// the component.
class ButtonTest : public UiTestScene {
protected:
    ButtonTest() {
        auto& o = ImageRect("Button", {0, 0, 200, 100});
        button = &o.AddComponent<Button>();
    }
    Button* button;
};

TEST_F(ButtonTest, ReplacingTheEventDropsOldListenersAndBindings) {
    auto& target = scene.CreateObject("Target").AddComponent<BindingTarget>();
    // A binding with its own argument: the click passes 3 to Hit. Ping, used further down, takes
    // no argument and records -1.
    button->onClick().persistentCalls().push_back({Ref<Component>(target), "Hit", 3});
    button->onClick().AddListener([&] { log.push_back("old"); });
    Tap({10, 10});
    EXPECT_EQ(target.hits, (std::vector<int>{3}));
    EXPECT_EQ(log, (Log{"old"}));

    // Assigning a fresh event drops both kinds of subscriber. The second tap therefore adds
    // nothing to hits and only the new listener adds to the log.
    button->onClick() = UiEvent<>();
    button->onClick().AddListener([&] { log.push_back("new"); });
    Tap({10, 10});
    EXPECT_EQ(target.hits, (std::vector<int>{3}));
    EXPECT_EQ(log, (Log{"old", "new"}));
}

TEST_F(ButtonTest, RemoveAllListenersKeepsSceneBindings) {
    auto& target = scene.CreateObject("Target").AddComponent<BindingTarget>();
    button->onClick().persistentCalls().push_back({Ref<Component>(target), "Ping"});
    button->onClick().AddListener([&] { log.push_back("code"); });
    // Clears only what AddListener added; the binding in persistentCalls stays and still calls
    // Ping.
    button->onClick().RemoveAllListeners();
    Tap({10, 10});
    EXPECT_EQ(target.hits, (std::vector<int>{-1}));
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, AListenerMayReplaceTheEventItRunsFrom) {
    // The tip button pattern: the only listener hides the tip and runs a callback.
    auto install = [&](std::string tag) {
        // Starting from an empty event keeps listeners from piling up: installing the second drops
        // the first, which never runs.
        button->onClick() = UiEvent<>();
        button->onClick().AddListener([this, tag] {
            log.push_back(tag);
            // This drops the very listener that is executing, along with its captures, so raising
            // the event must not depend on the event's own list staying intact. The second tap
            // then finds no listener, which is why the log has one entry.
            button->onClick() = UiEvent<>();  // replaced while running
        });
    };
    install("first");
    install("second");
    Tap({10, 10});
    Tap({10, 10});
    EXPECT_EQ(log, (Log{"second"}));
}

TEST_F(ButtonTest, NotInteractableOrDisabledButtonsIgnoreClicks) {
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // The two blocks are tested apart: the button is interactable again before it is disabled, so
    // each has to stop a tap by itself. Only the third tap counts.
    button->SetInteractable(false);
    Tap({10, 10});
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap({10, 10});
    button->SetEnabled(true);
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, BrokenBindingsAndThrowingListenersDoNotStopTheOthers) {
    LogCapture capture;
    auto& target = scene.CreateObject("Target").AddComponent<BindingTarget>();
    // Three failures stand ahead of the working listener: a binding with an unset target, one
    // naming a method that BindingTarget lacks, and a listener that throws. Each must be logged,
    // hence at least 3 errors, and none may keep the last listener from running.
    button->onClick().persistentCalls().push_back({Ref<Component>(), "Hit", 1});
    button->onClick().persistentCalls().push_back({Ref<Component>(target), "Nope"});
    button->onClick().AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick().AddListener([&] { log.push_back("ran"); });
    Tap({10, 10});
    EXPECT_EQ(log, (Log{"ran"}));
    EXPECT_TRUE(capture.Contains("listener broke"));
    EXPECT_TRUE(capture.Contains("Nope"));
    EXPECT_GE(capture.Count(LogLevel::Error), 3);
}

// Three toggles in one group, in rows at y = 0, 200 and 400. Each change is logged as the row
// number with + for on or - for off, so the log shows the order in which toggles switch.
class ToggleGroupTest : public UiTestScene {
protected:
    ToggleGroupTest() {
        group = &scene.CreateObject("Group").AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto& row = ImageRect("Row" + std::to_string(i), {0, 200.f * i, 100, 100});
            auto& check = ImageRect("Check", {0, 0, 50, 50}, &row);
            Toggle& t = row.AddComponent<Toggle>();
            // The check image is the toggle's graphic; it is enabled while the toggle is on and
            // disabled while it is off.
            t.SetGraphic(check.GetComponent<Image>());
            t.SetGroup(group);
            // The row number is captured by value because the loop variable is gone by the time
            // the listener runs.
            t.onValueChanged().AddListener(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
    }
    glm::vec2 RowPoint(int i) const { return {10, 200.f * i + 10}; }
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOtherOffFirst) {
    toggles[0]->SetIsOn(true);
    Tap(RowPoint(2));
    // The tap on row 2 makes the group switch row 0 off and report that before row 2 reports on,
    // so a listener does not hear of two toggles being on.
    EXPECT_EQ(log, (Log{"0+", "0-", "2+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
}

TEST_F(ToggleGroupTest, TheOnToggleStaysOnUnlessTheGroupAllowsSwitchingOff) {
    toggles[1]->SetIsOn(true);
    // Drops the 1+ entry from the setup, so an empty log proves that the refused tap raised
    // nothing.
    log.clear();
    Tap(RowPoint(1));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());

    group->SetAllowSwitchOff(true);
    Tap(RowPoint(1));
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(log, (Log{"1-"}));
}

TEST_F(ToggleGroupTest, WithoutNotifyChangesStateButRaisesNothing) {
    // The group rule still holds without notification: turning on the second toggle silently turns
    // the first off.
    toggles[0]->SetIsOnWithoutNotify(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // Switching on the one that is already on raises nothing either.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleGroupTest, AToggleOutsideAnActiveGroupActsAlone) {
    toggles[0]->SetIsOn(true);
    // A disabled group enforces neither rule: two toggles may be on together, and one may be
    // switched off with none to replace it.
    group->SetEnabled(false);
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn());
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(toggles[1]->isOn());
}

TEST_F(ToggleGroupTest, BindingsWithoutAnArgumentGetTheNewState) {
    auto& target = scene.CreateObject("Target").AddComponent<BindingTarget>();
    for (Toggle* t : toggles)
        t->onValueChanged().persistentCalls().push_back({Ref<Component>(target), "Hit"});
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    // With no argument of its own, the binding passes the new state as an int. Switching 0 on
    // gives 1; switching 2 on first turns 0 off, giving 0, then gives 1.
    EXPECT_EQ(target.hits, (std::vector<int>{1, 0, 1}));
}

// The slider spans x = 100 to 500, with a fill area of the same width, so a value v lies at x =
// 100 + 400 * v.
class SliderTest : public UiTestScene {
protected:
    SliderTest() {
        auto& o = ImageRect("Slider", {100, 100, 400, 40});
        auto& area = Rectangle("FillArea", {0, 0, 400, 40}, &o);
        auto& fill = ImageRect("Fill", {0, 0, 0, 40}, &area);
        fillRect = fill.GetComponent<RectTransform>();
        // With no size delta the fill's width comes from its anchors alone: a value of 0.25 makes
        // it 0.25 * 400 = 100 wide.
        fillRect->SetSizeDelta({0, 0});
        slider = &o.AddComponent<Slider>();
        slider->SetFillRect(fillRect);
        slider->onValueChanged().AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider;
    RectTransform* fillRect;
    std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedAndTheFillFollows) {
    slider->SetValue(1.5f);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fillRect->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fillRect->size().x, 100.f);
    slider->SetValue(-2.f);
    // Listeners get the clamped values: 1.5 arrives as 1 and -2 as 0.
    EXPECT_EQ(values, (std::vector<float>{1.f, 0.25f, 0.f}));
}

TEST_F(SliderTest, SettingWithoutNotifyMovesTheFillSilently) {
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(fillRect->size().x, 200.f);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheFillArea) {
    Input::InjectPointerDown(0, {200, 110});  // a quarter of the way
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Input::InjectPointerMove(0, {403, 110});  // a few pixels: no threshold for sliders
    Frame();
    Input::InjectPointerMove(0, {900, 110});  // past the end
    Frame();
    Input::InjectPointerUp(0, {900, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    // The press, the small move and the move past the end each raise one change; the release
    // raises none. The middle one is (403 - 100) / 400 = 0.7575.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1], 0.7575f, 1e-4);
}

class ScrollRectTest : public UiTestScene {
protected:
    ScrollRectTest() {
        // A 300 x 300 view on a row of three 300 x 300 pages.
        auto& view = ImageRect("View", {100, 100, 300, 300});
        view.AddComponent<RectMask>();
        auto& content = Rectangle("Content", {0, 0, 900, 300}, &view);
        for (int i = 0; i < 3; ++i) {
            auto& page = ImageRect("Page" + std::to_string(i), {300.f * i, 0, 300, 300}, &content);
            page.AddComponent<ClickRecorder>(&log);
        }
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content.GetComponent<RectTransform>());
        // Only horizontal movement, and no glide after release, so a drag leaves the content at a
        // position that can be worked out exactly.
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        contentRect = content.GetComponent<RectTransform>();
    }
    ScrollRect* scroll;
    RectTransform* contentRect;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndCancelsTheClick) {
    // 150 left in four steps; the drag begins after the first step (past the threshold) and
    // the content follows from there. The vertical part is ignored.
    DragPath({350, 200}, {200, 260});
    // Each step is 150 / 4 = 37.5 to the left. The first is used up in starting the drag, which
    // leaves 112.5. The content can travel 900 - 300 = 600, hence the division by 600 below.
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, -112.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 112.5f / 600.f, 1e-5);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 0.f);
    EXPECT_EQ(log, (Log{"Page0:down", "Page0:up"}));  // a press, no click
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    // Even without the first step of 250 this asks for 750, more than the 600 there is to travel,
    // so the content stops at -600.
    DragPath({350, 200}, {350 - 1000, 200});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, -600.f);
    DragPath({150, 200}, {150 + 2000, 200});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSetAndTheMaskClipsHits) {
    // Half of the 600 travel moves the content to -300. Page 1 then fills the view from x = 100 to
    // 400 and page 2 lies from 400 to 700, so the second tap would hit page 2 if the mask did not
    // cut it off.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, -300.f);
    Tap({250, 250});  // page 1 is in view now
    Tap({500, 250});  // page 2 lies right of the view, hidden by the mask
    EXPECT_EQ(log, (Log{"Page1:down", "Page1:up", "Page1:click"}));
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndSlowsDown) {
    scroll->SetInertia(true);
    Input::InjectPointerDown(0, {350, 200});
    Frame();
    for (int i = 1; i <= 3; ++i) {
        Input::InjectPointerMove(0, {350.f - 20.f * i, 200});
        Frame();
    }
    // Lifts where the last move ended, 350 - 60 = 290, so the glide comes from the speed of the
    // earlier moves and not from a jump on release.
    Input::InjectPointerUp(0, {290, 200});
    Frame();
    const float released = contentRect->anchoredPosition().x;
    EXPECT_LT(scroll->velocity().x, 0.f);
    for (int i = 0; i < 300; ++i)
        Frame();
    const float later = contentRect->anchoredPosition().x;
    EXPECT_LT(later, released);
    // The speed must become zero, not just tiny; otherwise the content would go on creeping and
    // the last check would fail.
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0.f);  // came to rest
    Frame();
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, later);
}

}  // namespace
}  // namespace hh::test
