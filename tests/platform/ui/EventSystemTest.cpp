/*
 * Checks which object receives a press, release, click or drag, and in what order. Tests lay out
 * overlapping or nested rectangles, attach handlers that write to the shared log, inject pointer
 * input and run frames, since that is when input is routed. The expected logs show the path: the
 * topmost raycast target is found first, then the nearest handler at or above it in the hierarchy.
 * A table of cases covers the choice between a click on a button and a drag taken by its parent.
 */
#include "platform/ui/EventSystem.h"

#include <stdexcept>

#include "UiTestScene.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

using Log = std::vector<std::string>;

// Adds nothing to the scene fixture; it gives the suite its name and serves as the base of the
// parameterised one below.
class EventSystemTest : public UiTestScene {};

TEST_F(EventSystemTest, TheTopmostRaycastTargetTakesThePress) {
    auto& back = ImageRect("Back", {100, 100, 300, 300});
    auto& front = ImageRect("Front", {200, 200, 300, 300});
    back.AddComponent<PointerRecorder>(&log);
    front.AddComponent<PointerRecorder>(&log);

    // Back covers 100 to 400 and Front 200 to 500 on both axes, so 250 lies in both and 150 in
    // Back alone. The covered object gets no events at all.
    Tap({250, 250});  // overlap: the later sibling is drawn on top
    Tap({150, 150});  // only the back one
    EXPECT_EQ(log,
              (Log{"Front:down", "Front:up", "Front:click", "Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, ChildrenAreAboveParentsAndHigherCanvasesAboveLower) {
    auto& parent = ImageRect("Parent", {0, 0, 500, 500});
    auto& child = ImageRect("Child", {0, 0, 100, 100}, &parent);
    parent.AddComponent<PointerRecorder>(&log);
    child.AddComponent<PointerRecorder>(&log);
    Tap({50, 50});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Child:down");

    // A second full-screen canvas: its sorting order, not its creation, decides.
    auto& other = scene.CreateObject("Other");
    other.AddComponent<RectTransform>();
    Canvas& otherCanvas = other.AddComponent<Canvas>();
    // Created last but sorted below the first canvas, so the child still wins. Raising the order
    // to 1 turns that round with nothing else changed.
    otherCanvas.SetSortingOrder(-1);
    ImageRect("Cover", {0, 0, 1080, 1920}, &other).AddComponent<PointerRecorder>(&log);
    log.clear();
    Tap({50, 50});
    EXPECT_EQ(log.front(), "Child:down");
    otherCanvas.SetSortingOrder(1);
    // Emptied before each tap so that front() is the first event of that tap, not of an earlier
    // one.
    log.clear();
    Tap({50, 50});
    EXPECT_EQ(log.front(), "Cover:down");
}

TEST_F(EventSystemTest, TargetsThatDoNotRaycastOrAreOffAreSkipped) {
    auto& back = ImageRect("Back", {0, 0, 400, 400});
    auto& glass = ImageRect("Glass", {0, 0, 400, 400});
    auto& label = Rectangle("Label", {0, 0, 400, 400});
    auto& hidden = ImageRect("Hidden", {0, 0, 400, 400});
    back.AddComponent<PointerRecorder>(&log);
    // Three objects cover Back, each kept from being hit in its own way: raycasting off, a
    // disabled graphic, an inactive object. All three get a recorder, so a wrong hit would show in
    // the log.
    glass.GetComponent<Image>()->SetRaycastTarget(false);
    label.AddComponent<Text>().SetEnabled(false);
    hidden.SetActive(false);
    for (auto* o : {&glass, &label, &hidden})
        o->AddComponent<PointerRecorder>(&log);

    Tap({10, 10});
    EXPECT_EQ(log, (Log{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheHierarchy) {
    auto& panel = Rectangle("Panel", {0, 0, 500, 500});
    // The icon takes the hit but has no handler, so the events go up to its parent.
    ImageRect("Icon", {10, 10, 50, 50}, &panel);
    panel.AddComponent<PointerRecorder>(&log);
    Tap({20, 20});
    EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemTest, MissingEverythingIsQuiet) {
    ImageRect("Plain", {0, 0, 100, 100});
    // Two empty taps: one hits an image that has no handler, the other hits nothing. Both must get
    // through a whole press and release.
    Tap({50, 50});
    Tap({900, 900});  // nothing there
    EXPECT_TRUE(log.empty());
}

// One press at from, moved to to and lifted there. Equal points mean a press without movement.
struct ClickCase {
    const char* name;
    glm::vec2 from, to;
    bool parentTakesDrag;  // the button's parent is a drag handler, the button is not
    Log expected;
};

// A click handler on "Button" (0..200 square), optionally under a "Scroller" drag handler.
class ButtonOnly : public Component, public IPointerClickHandler, public IPointerUpHandler {
public:
    explicit ButtonOnly(Log* log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override { log_->push_back("Button:click"); }
    void OnPointerUp(PointerEventData&) override { log_->push_back("Button:up"); }

private:
    Log* log_;
};

// Takes drags but no presses or clicks, so it can compete with the button for a gesture without
// adding entries of its own to a plain tap.
class DragOnly : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit DragOnly(Log* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back("Scroller:begin"); }
    void OnDrag(PointerEventData&) override {
        // Merges consecutive drags, so the expected logs do not depend on how many steps the
        // pointer path is cut into.
        if (log_->empty() || log_->back() != "Scroller:drag")
            log_->push_back("Scroller:drag");  // one entry per run of drags
    }
    void OnEndDrag(PointerEventData&) override { log_->push_back("Scroller:end"); }

private:
    Log* log_;
};

class ClickVersusDrag : public EventSystemTest, public ::testing::WithParamInterface<ClickCase> {};

// The button fills the corner of a much larger scroller. A path can thus leave the button and
// still be over the scroller, as the one that ends at {500, 500} does.
TEST_P(ClickVersusDrag, Routes) {
    const ClickCase& c = GetParam();
    auto& scroller = ImageRect("Scroller", {0, 0, 1000, 1000});
    auto& button = ImageRect("Button", {0, 0, 200, 200}, &scroller);
    button.AddComponent<ButtonOnly>(&log);
    if (c.parentTakesDrag)
        scroller.AddComponent<DragOnly>(&log);
    DragPath(c.from, c.to);
    EXPECT_EQ(log, c.expected) << c.name;
}

// Movement of 6 stays a click even with a drag handler above. Ending at {500, 500} loses the click
// because the release is off the button. When the parent takes the drag, the button gets its
// release right after the drag begins and no click follows, although {150, 50} is still on the
// button.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickVersusDrag,
    ::testing::Values(
        ClickCase{"still", {50, 50}, {50, 50}, false, {"Button:up", "Button:click"}},
        ClickCase{
            "wobble under the threshold", {50, 50}, {56, 50}, true, {"Button:up", "Button:click"}},
        ClickCase{"moved off the button", {50, 50}, {500, 500}, false, {"Button:up"}},
        ClickCase{"drag taken by the parent",
                  {50, 50},
                  {150, 50},
                  true,
                  {"Scroller:begin", "Button:up", "Scroller:drag", "Scroller:end"}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, so the
        // spaces are replaced. The names must also stay distinct.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST_F(EventSystemTest, DragOnTheSameObjectStillClicksAndEndsTheDrag) {
    auto& pad = ImageRect("Pad", {0, 0, 500, 500});
    pad.AddComponent<PointerRecorder>(&log);
    // Two steps of 50: the first both begins the drag and delivers it, the second delivers it
    // again. As the same object holds press and drag, the press is not cut short, and the drag
    // ends after the click.
    DragPath({50, 50}, {150, 50}, 2);
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:up", "Pad:click",
                        "Pad:end"}));
}

TEST_F(EventSystemTest, TheLastMoveBeforeALiftIsDragged) {
    auto& pad = ImageRect("Pad", {0, 0, 500, 500});
    pad.AddComponent<PointerRecorder>(&log);
    Input::InjectPointerDown(0, {50, 50});
    Frame();
    Input::InjectPointerMove(0, {150, 50});
    // Move and lift are injected with no frame between them, so one frame has to handle both. The
    // move must be routed before the release, or the drag would be lost.
    Input::InjectPointerUp(0, {150, 50});
    Frame();
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin", "Pad:drag", "Pad:up", "Pad:click", "Pad:end"}));
}

TEST_F(EventSystemTest, CancelEndsThePressWithoutAClick) {
    auto& pad = ImageRect("Pad", {0, 0, 500, 500});
    pad.AddComponent<PointerRecorder>(&log);
    Input::InjectPointerDown(0, {50, 50});
    Frame();
    Input::InjectPointerCancel(0);
    Frame();
    // The handler still gets its release, so it can undo a pressed state, but no click.
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:up"}));
}

TEST_F(EventSystemTest, TwoFingersPressTwoTargets) {
    auto& a = ImageRect("A", {0, 0, 100, 100});
    auto& b = ImageRect("B", {500, 0, 100, 100});
    a.AddComponent<PointerRecorder>(&log);
    b.AddComponent<PointerRecorder>(&log);
    Input::InjectPointerDown(1, {50, 50});
    // Both presses fall in one frame and arrive in the order they were injected. Each pointer id
    // keeps its own target: lifting 2 first clicks B while A stays held.
    Input::InjectPointerDown(2, {550, 50});
    Frame();
    Input::InjectPointerUp(2, {550, 50});
    Frame();
    Input::InjectPointerUp(1, {50, 50});
    Frame();
    EXPECT_EQ(log, (Log{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndRoutingGoesOn) {
    // Sits on the same object as the recorder and is added before it. Its exception must neither
    // keep the press from the recorder nor upset the release and click that follow.
    struct Thrower : Component, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    auto& pad = ImageRect("Pad", {0, 0, 500, 500});
    pad.AddComponent<Thrower>();
    pad.AddComponent<PointerRecorder>(&log);
    LogCapture capture;
    Tap({10, 10});
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:up", "Pad:click"}));
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
}  // namespace hh::test
