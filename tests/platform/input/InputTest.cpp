/*
 * Checks how raw pointer and key events become the per-frame state that game code polls. The
 * Inject calls only queue events; the next scene frame applies them, and the getters then answer
 * for that frame until another one runs. The tests therefore alternate between injecting, stepping
 * a frame and reading. Input's functions are static and work on the current scene, so a scene has
 * to be alive for the whole exchange.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class InputTest : public ::testing::Test {
protected:
    void Frame() { scene.Frame(kFrame); }
    // Must exist before the first injection, since events sent without a scene are dropped. A new
    // one per test also means no finger or key is left over from the test before.
    Scene scene;
};

// If both events were applied at once, a quick tap would be over before a script could see it. The
// release waits one frame, and so does its position: the first frame still reports (10, 20), not
// (12, 20).
TEST_F(InputTest, TapWithinOneFrameShowsPressThenReleaseInTheNextFrame) {
    Input::InjectPointerDown(0, {10, 20});
    Input::InjectPointerUp(0, {12, 20});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12, 20));

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

// A held finger needs no further events: it turns Stationary by itself in the frame after Began.
TEST_F(InputTest, PressIsReportedForExactlyOneFrame) {
    Input::InjectPointerDown(0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, EventsBeforeTheNextFrameAreInvisible) {
    Frame();
    Input::InjectPointerDown(0, {5, 5});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MovesWithinAFrameMergeIntoOneDelta) {
    Input::InjectPointerDown(1, {100, 100});
    Frame();
    Input::InjectPointerMove(1, {110, 100});
    Input::InjectPointerMove(1, {130, 90});
    Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, glm::vec2(130, 90));
    // Measured from the last frame's (100, 100), not from the move in between: 130 - 100 = 30 and
    // 90 - 100 = -10.
    EXPECT_EQ(t.deltaPosition, glm::vec2(30, -10));
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, glm::vec2(0, 0));
}

// The queue keeps its order across fingers. Finger 1's release is put off, so finger 2's press
// behind it waits as well, and both arrive in the second frame.
TEST_F(InputTest, LaterEventsWaitBehindADeferredRelease) {
    Input::InjectPointerDown(1, {1, 1});
    Input::InjectPointerUp(1, {1, 1});
    Input::InjectPointerDown(2, {9, 9});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, MouseFollowsTheFirstFingerUntilItLifts) {
    Input::InjectPointerDown(1, {10, 10});
    Frame();
    Input::InjectPointerDown(2, {50, 50});
    Input::InjectPointerMove(2, {60, 60});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::InjectPointerUp(2, {60, 60});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));  // not the primary finger
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The lift carries a new position, which the mouse takes on in the same frame as the button
    // release.
    Input::InjectPointerUp(1, {15, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(15, 10));
}

// A canceled touch stays listed for one frame, as an ended one does, so that scripts can react to
// it.
TEST_F(InputTest, CancelEndsTheTouchWithItsOwnPhase) {
    Input::InjectPointerDown(3, {1, 1});
    Frame();
    Input::InjectPointerCancel(3);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseAxesArePerFrameDeltasTimesATenth) {
    Input::InjectPointerMove(0, {100, 100});
    // This frame only sets the starting point. The next move gives (120 - 100) * 0.1 = 2 and (90 -
    // 100) * 0.1 = -1.
    Frame();
    Input::InjectPointerMove(0, {120, 90});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    // A finger landing far away is not a movement of the mouse.
    Input::InjectPointerDown(1, {900, 900});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // Counted from where the finger landed: (910 - 900) * 0.1 = 1.
    Input::InjectPointerMove(1, {910, 900});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
}

// Keys follow the same rule as taps: the release is held back, so the press lasts one full frame
// and the axis shows it too.
TEST_F(InputTest, KeyPressAndReleaseInOneFrameSpanTwoFrames) {
    Input::InjectKey(KeyCode::W, true);
    Input::InjectKey(KeyCode::W, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

// Systems send repeated key-down events while a key is held; without a release in between they
// must not count as new presses.
TEST_F(InputTest, KeyRepeatDoesNotPressAgain) {
    Input::InjectKey(KeyCode::A, true);
    Frame();
    Input::InjectKey(KeyCode::A, true);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
}

// Takes effect with the next frame, like injected events. The touch ends as Canceled, yet the
// mouse button still reports a normal release.
TEST_F(InputTest, ReleaseAllLiftsPointersAndKeys) {
    Input::InjectPointerDown(0, {1, 1});
    Input::InjectKey(KeyCode::Space, true);
    Frame();
    Input::ReleaseAll();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

// A bad index is an error that throws, while an unknown axis name only logs and reads as 0.
TEST_F(InputTest, BadTouchIndexAndUnknownAxis) {
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    LogCapture log;
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_TRUE(log.Contains("Jump"));
}

// Uses plain TEST because the fixture would create a scene. The assertion guards that
// precondition.
TEST(InputWithoutScene, ReadsNothingAndDropsInjections) {
    ASSERT_EQ(Scene::TryCurrent(), nullptr);
    Input::InjectPointerDown(0, {1, 1});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace hh
