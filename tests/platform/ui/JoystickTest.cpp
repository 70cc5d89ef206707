/*
 * Drives a floating joystick with injected touches and checks the axes it reports, where its
 * handle sits, when its background shows and which hooks run. The fixture builds a full-screen
 * stick and runs one frame, so a test starts with the stick idle. From there a test injects a
 * pointer event, runs a frame to have it delivered and reads the result. The parameterised suite
 * covers the arithmetic while a finger is held; the single tests cover showing and hiding,
 * deactivation, a touch before Start, tiny moves and a scaled canvas.
 */
#include "platform/ui/FloatingJoystick.h"

#include "UiTestScene.h"

namespace hh::test {
namespace {

// The game's joystick pattern: hooks that report, then the base behaviour.
class HookedJoystick : public FloatingJoystick {
public:
    // Kept in call order, so comparing the whole list also catches a hook that ran twice or not at
    // all.
    std::vector<std::string> hooks;

protected:
    void OnTouchDown(PointerEventData& eventData) override {
        hooks.push_back("down");
        FloatingJoystick::OnTouchDown(eventData);
    }
    // The event is null when the release comes from deactivation instead of a lifted finger, so an
    // override has to check it before reading it.
    void OnRelease(const PointerEventData* eventData) override {
        hooks.push_back(eventData != nullptr ? "release" : "release without event");
        FloatingJoystick::OnRelease(eventData);
    }
};

class JoystickTest : public UiTestScene {
protected:
    JoystickTest() {
        stick = &ImageRect("Stick", {0, 0, 1080, 1920});
        // The image is fully transparent yet still takes the touches.
        stick->GetComponent<Image>()->SetColor(Color::Clear());
        auto& bg = ImageRect("Background", {0, 0, 200, 200}, stick);  // radius 100
        auto& handle = ImageRect("Handle", {0, 0, 80, 80}, &bg);
        joystick = &stick->AddComponent<HookedJoystick>();
        joystick->SetBackground(bg.GetComponent<RectTransform>());
        joystick->SetHandle(handle.GetComponent<RectTransform>());
        Frame();  // Start: background hidden, handle centred
    }
    GameObject& background() { return joystick->background()->gameObject(); }
    // Measured in the background's own units, which differ from screen pixels once the canvas is
    // scaled.
    glm::vec2 handlePosition() { return joystick->handle()->anchoredPosition(); }

    static constexpr glm::vec2 kTouch{500, 800};
    GameObject* stick;
    HookedJoystick* joystick;
};

// One row of the table. With a radius of 100, an unsnapped axis is the offset divided by 100, and
// the handle moves by axis x radius x handleRange: 50 pixels at range 0.5 read as 0.5 and move the
// handle 25.
struct AxisCase {
    const char* name;
    AxisOptions options;
    float deadZone, handleRange;
    // Snapping changes only the reported axes, not the handle: {80, 20} reads as {1, 0} while the
    // handle stays at {80, 20}.
    bool snapX, snapY;
    glm::vec2 offset;  // finger from the touch-down point, pixels
    glm::vec2 axes;    // Horizontal, Vertical
    glm::vec2 handle;  // handle's offset from the centre
};

class JoystickAxes : public JoystickTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(JoystickAxes, ReadWhileHeld) {
    const AxisCase& c = GetParam();
    joystick->SetAxisOptions(c.options);
    joystick->SetDeadZone(c.deadZone);
    joystick->SetHandleRange(c.handleRange);
    joystick->SetSnapX(c.snapX);
    joystick->SetSnapY(c.snapY);
    Input::InjectPointerDown(0, kTouch);
    // The press gets its own frame, so the background already sits at kTouch when the move arrives
    // and the offset is measured from there.
    Frame();
    Input::InjectPointerMove(0, kTouch + c.offset);
    Frame();
    EXPECT_NEAR(joystick->Horizontal(), c.axes.x, 1e-5) << c.name;
    EXPECT_NEAR(joystick->Vertical(), c.axes.y, 1e-5) << c.name;
    // Compared exactly, because Direction has to carry the same filtered and snapped values as the
    // two accessors.
    EXPECT_EQ(joystick->Direction(), glm::vec2(joystick->Horizontal(), joystick->Vertical()));
    EXPECT_NEAR(handlePosition().x, c.handle.x, 1e-3) << c.name;
    EXPECT_NEAR(handlePosition().y, c.handle.y, 1e-3) << c.name;
}

constexpr AxisOptions kBoth = AxisOptions::Both;
constexpr AxisOptions kH = AxisOptions::Horizontal;
constexpr AxisOptions kV = AxisOptions::Vertical;

INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickAxes,
    ::testing::Values(
        AxisCase{"inside", kBoth, 0, 1, false, false, {50, 0}, {0.5f, 0}, {50, 0}},
        AxisCase{
            "clamped to length one", kBoth, 0, 1, false, false, {300, 400}, {0.6f, 0.8f}, {60, 80}},
        AxisCase{"inside the dead zone", kBoth, 0.2f, 1, false, false, {10, 10}, {0, 0}, {0, 0}},
        AxisCase{"past the dead zone", kBoth, 0.2f, 1, false, false, {30, 0}, {0.3f, 0}, {30, 0}},
        AxisCase{"horizontal only", kH, 0, 1, false, false, {30, 80}, {0.3f, 0}, {30, 0}},
        AxisCase{"vertical only", kV, 0, 1, false, false, {30, 80}, {0, 0.8f}, {0, 80}},
        AxisCase{
            "axis option before dead zone", kH, 0.2f, 1, false, false, {10, 90}, {0, 0}, {0, 0}},
        AxisCase{"short handle range", kBoth, 0, 0.5f, false, false, {50, 0}, {0.5f, 0}, {25, 0}},
        AxisCase{"long handle range", kBoth, 0, 2, false, false, {-80, 0}, {-0.8f, 0}, {-160, 0}},
        AxisCase{"snapped diagonal", kBoth, 0, 1, true, true, {60, 60}, {1, 1}, {60, 60}},
        AxisCase{"snapped near horizontal", kBoth, 0, 1, true, true, {80, 20}, {1, 0}, {80, 20}},
        AxisCase{"snapped near vertical", kBoth, 0, 1, true, true, {-20, -80}, {0, -1}, {-20, -80}},
        AxisCase{
            "snap on one axis only", kBoth, 0, 1, true, false, {-40, 5}, {-1, 0.05f}, {-40, 5}},
        AxisCase{"snap with a single axis", kH, 0, 1, true, false, {-3, 50}, {-1, 0}, {-3, 0}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, and the names
        // must be unique within the suite.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST_F(JoystickTest, TheBackgroundAppearsWhereTheFingerLandsAndHidesOnRelease) {
    EXPECT_FALSE(background().activeSelf());
    Input::InjectPointerDown(0, kTouch);
    Frame();
    EXPECT_TRUE(background().activeSelf());
    EXPECT_EQ(joystick->background()->ScreenPivot(), kTouch);
    Input::InjectPointerMove(0, kTouch + glm::vec2{0, 70});
    Frame();
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.7f);

    Input::InjectPointerUp(0, kTouch + glm::vec2{0, 70});
    Frame();
    EXPECT_FALSE(background().activeSelf());
    EXPECT_EQ(joystick->Direction(), glm::vec2(0, 0));
    EXPECT_EQ(handlePosition(), glm::vec2(0, 0));
    EXPECT_EQ(joystick->hooks, (std::vector<std::string>{"down", "release"}));
}

TEST_F(JoystickTest, DeactivatingTheStickReleasesItAtOnce) {
    Input::InjectPointerDown(0, kTouch);
    Frame();
    Input::InjectPointerMove(0, kTouch + glm::vec2{90, 0});
    Frame();
    ASSERT_FLOAT_EQ(joystick->Horizontal(), 0.9f);

    // No frame runs between this call and the checks, so the whole release has to happen inside
    // SetActive.
    stick->SetActive(false);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0, 0));
    EXPECT_EQ(handlePosition(), glm::vec2(0, 0));
    EXPECT_FALSE(background().activeSelf());
    EXPECT_EQ(joystick->hooks, (std::vector<std::string>{"down", "release without event"}));

    // The finger lifting later reaches no inactive handler.
    Input::InjectPointerUp(0, kTouch);
    Frame();
    EXPECT_EQ(joystick->hooks.size(), 2u);
}

TEST_F(JoystickTest, AFingerLandingInTheFirstFrameKeepsTheBackgroundShown) {
    // A second stick on top, touched before its Start ran.
    auto& top = ImageRect("Top", {0, 0, 1080, 1920});
    auto& bg = ImageRect("Background", {0, 0, 200, 200}, &top);
    auto& fresh = top.AddComponent<FloatingJoystick>();
    // This stick has no handle, so a press must work without one.
    fresh.SetBackground(bg.GetComponent<RectTransform>());
    Input::InjectPointerDown(0, kTouch);
    // Start and the touch fall into this same frame. Start hides the background of an idle stick,
    // but must leave it shown once a finger holds it.
    Frame();
    EXPECT_TRUE(fresh.pressed());
    EXPECT_TRUE(bg.activeSelf());
}

TEST_F(JoystickTest, EverySmallMoveCountsWithoutADragThreshold) {
    Input::InjectPointerDown(0, kTouch);
    Frame();
    Input::InjectPointerMove(0, kTouch + glm::vec2{3, 0});
    Frame();
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.03f);
}

TEST_F(JoystickTest, TheRadiusIsMeasuredOnTheScaledCanvas) {
    Screen::SetSize(540, 960);  // half the reference size: the 100-unit radius is 50 pixels
    // Lays the canvas out at the new size before the touch lands.
    Frame();
    Input::InjectPointerDown(0, {250, 400});
    Frame();
    Input::InjectPointerMove(0, {275, 400});
    Frame();
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.5f);
    // Half of the 100-unit radius, although the finger moved only 25 pixels.
    EXPECT_NEAR(handlePosition().x, 50.f, 1e-3);  // background units
}

}  // namespace
}  // namespace hh::test
