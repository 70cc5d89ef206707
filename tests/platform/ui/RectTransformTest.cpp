#include "platform/ui/RectTransform.h"

#include "UiTestScene.h"
#include "platform/scene/Transform.h"

namespace hh::test {
namespace {

class RectTransformTest : public UiTestScene {
protected:
    RectTransform& Rt(GameObject& o) { return *o.GetComponent<RectTransform>(); }
    static void ExpectRect(const Rect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, 1e-3);
        EXPECT_NEAR(r.y, y, 1e-3);
        EXPECT_NEAR(r.width, w, 1e-3);
        EXPECT_NEAR(r.height, h, 1e-3);
    }
};

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParent) {
    auto& parent = Rectangle("Parent", {100, 100, 400, 200});
    auto& child = scene.CreateObject("Child", &parent.transform());
    auto& rt = child.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({-20, -20});  // 10 inside on every side
    ExpectRect(rt.ScreenRect(), 110, 110, 380, 180);
    Rt(parent).SetSizeDelta({600, 300});
    ExpectRect(rt.ScreenRect(), 110, 110, 580, 280);
}

TEST_F(RectTransformTest, CornerAnchoredRectanglesKeepTheirMarginWhenTheParentResizes) {
    auto& parent = Rectangle("Parent", {0, 0, 400, 200});
    auto& badge = scene.CreateObject("Badge", &parent.transform());
    auto& rt = badge.AddComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({50, 50});
    rt.SetAnchoredPosition({-10, -10});
    ExpectRect(rt.ScreenRect(), 340, 140, 50, 50);
    Rt(parent).SetSizeDelta({800, 400});
    ExpectRect(rt.ScreenRect(), 740, 340, 50, 50);
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangle) {
    auto& row = Rectangle("Row", {0, 0, 600, 100});
    auto& sign = Rectangle("Sign", {0, 0, 20, 20}, &row);
    RectTransform& rt = Rt(sign);
    // Game code and tweens move UI objects through the Transform.
    sign.transform().SetLocalPosition({250, 40, 0});
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(250, 40));
    ExpectRect(rt.ScreenRect(), 250, 40, 20, 20);
    // The new place sticks when the parent changes afterwards.
    Rt(row).SetSizeDelta({900, 100});
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(250, 40));
}

// The canvas lays out again only after something that places rectangles changed; each such
// change reaches the children's Transforms by the next frame.
TEST_F(RectTransformTest, ChildTransformsFollowEveryChangeThatPlacesThem) {
    auto& panel = Rectangle("Panel", {0, 0, 400, 200});
    auto& badge = scene.CreateObject("Badge", &panel.transform());
    auto& rt = badge.AddComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetSizeDelta({50, 50});
    auto& other = Rectangle("Other", {500, 500, 100, 100});
    auto badgeX = [&] { return badge.transform().position().x; };
    Frame();
    const float start = badgeX();
    EXPECT_NEAR(start, 400, 1e-3);
    Frame();  // nothing changed
    EXPECT_NEAR(badgeX(), start, 1e-3);

    // The parent grows; its child's Transform is read as it is, not through the rectangle.
    panel.GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    Frame();
    EXPECT_NEAR(badgeX(), 600, 1e-3);
    // A tween moves the panel through its Transform: the badge goes with it.
    panel.transform().SetLocalPosition(panel.transform().localPosition() + glm::vec3(30, 0, 0));
    Frame();
    EXPECT_NEAR(badgeX(), 630, 1e-3);
    // Under another parent, keeping its local values, it takes that parent's top right.
    badge.transform().SetParent(&other.transform(), false);
    Frame();
    EXPECT_NEAR(badgeX(), 600, 1e-3);
    // A new screen size lays the canvas out again.
    Screen::SetSize(540, 960);
    Frame();
    EXPECT_NEAR(badgeX(), 300, 1e-3);
}

// A phone's status bar, cutout and gesture bar: safe-area rectangles are laid out inside them,
// others (full-screen backgrounds) still cover the whole screen, and every change of the insets
// reaches them, and what they hold, by the next frame.
TEST_F(RectTransformTest, SafeAreaRectanglesAreLaidOutInsideTheInsets) {
    auto stretched = [&](const std::string& name, GameObject& parent) -> RectTransform& {
        auto& rt = scene.CreateObject(name, &parent.transform()).AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        return rt;
    };
    RectTransform& background = stretched("Background", *canvasObject);
    RectTransform& panel = stretched("Panel", *canvasObject);
    panel.SetInsideSafeArea(true);
    auto& bar = scene.CreateObject("Bar", &panel.transform()).AddComponent<RectTransform>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 170});
    // A button anchored to the bottom of a full-screen background, asking for the safe area.
    auto& button = Rectangle("Button", {100, 50, 300, 120}, &background.gameObject());
    RectTransform& buttonRt = Rt(button);
    buttonRt.SetInsideSafeArea(true);

    Frame();
    ExpectRect(panel.ScreenRect(), 0, 0, 1080, 1920);
    ExpectRect(bar.ScreenRect(), 0, 1750, 1080, 170);
    ExpectRect(buttonRt.ScreenRect(), 100, 50, 300, 120);

    Screen::SetSafeInsets({144, 72, 24, 30});
    Frame();
    ExpectRect(background.ScreenRect(), 0, 0, 1080, 1920);
    ExpectRect(panel.ScreenRect(), 24, 72, 1026, 1704);
    ExpectRect(bar.ScreenRect(), 24, 1606, 1026, 170);
    ExpectRect(buttonRt.ScreenRect(), 124, 122, 300, 120);

    Screen::SetSafeInsets({200, 0, 0, 0});
    Frame();
    ExpectRect(bar.ScreenRect(), 0, 1550, 1080, 170);
    Screen::SetSafeInsets({});
    Frame();
    ExpectRect(bar.ScreenRect(), 0, 1750, 1080, 170);
    ExpectRect(buttonRt.ScreenRect(), 100, 50, 300, 120);
}

// Under a parent that only partly reaches into an inset, the part inside the safe area is
// what a safe-area rectangle is laid out in.
TEST_F(RectTransformTest, SafeAreaRectanglesUseThePartOfTheirParentInsideIt) {
    auto& strip = Rectangle("Strip", {0, 1820, 1080, 100});  // the top 100 pixels
    auto& label = scene.CreateObject("Label", &strip.transform()).AddComponent<RectTransform>();
    label.SetAnchors({0, 0}, {1, 1});
    label.SetSizeDelta({0, 0});
    label.SetInsideSafeArea(true);
    Screen::SetSafeInsets({40, 0, 0, 0});
    Frame();
    ExpectRect(label.ScreenRect(), 0, 1820, 1080, 60);
    // Wholly inside an inset: nothing is left to lay out in.
    Screen::SetSafeInsets({150, 0, 0, 0});
    Frame();
    EXPECT_NEAR(label.ScreenRect().height, 0, 1e-3);
}

// A parent without a rectangle is a zero-size one at its pivot: the child follows as the
// parent gains a rectangle, loses it, or the child moves under another parent.
TEST_F(RectTransformTest, TheParentsRectangleIsLookedUpAgainWhenItComesOrGoes) {
    auto& holder = scene.CreateObject("Holder", &canvas->transform());
    holder.transform().SetLocalPosition({0, 0, 0});  // the canvas centre, 540 x 960 on screen
    auto& child = scene.CreateObject("Child", &holder.transform());
    auto& rt = child.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({-20, -20});
    ExpectRect(rt.ScreenRect(), 530, 950, 20, 20);  // -20 x -20 about the pivot
    auto& holderRect = holder.AddComponent<RectTransform>();
    holderRect.SetSizeDelta({400, 200});
    ExpectRect(rt.ScreenRect(), 350, 870, 380, 180);
    scene.Destroy(holderRect);
    ExpectRect(rt.ScreenRect(), 530, 950, 20, 20);  // -20 x -20 about the pivot
    auto& other = Rectangle("Other", {100, 100, 300, 300});
    child.transform().SetParent(&other.transform(), false);
    ExpectRect(rt.ScreenRect(), 110, 110, 280, 280);
}

TEST_F(RectTransformTest, WorldPositionsAreScreenPixels) {
    Screen::SetSize(540, 960);  // canvas scale 0.5
    auto& o = scene.CreateObject("Centre", &canvasObject->transform());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchoredPosition({100, -200});  // centre anchors: offsets from the screen centre
    Frame();
    const glm::vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, 270 + 50, 1e-3);
    EXPECT_NEAR(p.y, 480 - 100, 1e-3);
    EXPECT_EQ(rt.ScreenPivot(), glm::vec2(p.x, p.y));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(Rt(*canvasObject).size(), glm::vec2(1080, 1920));
}

TEST_F(RectTransformTest, ScaleAndRotationComeFromTheTransform) {
    auto& label = Rectangle("Label", {500, 500, 100, 50});
    RectTransform& rt = Rt(label);
    rt.SetPivot({0.5f, 0.5f});  // the pivot moves; the corner follows
    rt.SetAnchoredPosition({550, 525});
    label.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    ExpectRect(rt.ScreenRect(), 475, 487.5f, 150, 75);
    label.transform().SetLocalScale({1, 1, 1});
    label.transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(rt.ScreenRect(), 525, 475, 50, 100);
    EXPECT_TRUE(rt.ContainsScreenPoint({530, 570}));   // inside the turned rectangle
    EXPECT_FALSE(rt.ContainsScreenPoint({590, 530}));  // inside the unturned one only
}

TEST_F(RectTransformTest, OtherAspectRatiosBlendWidthAndHeight) {
    Screen::SetSize(1080, 1080);
    canvas->Layout();
    // Width ratio 1, height ratio 0.5625: their geometric mean.
    EXPECT_NEAR(canvas->scaleFactor(), 0.75f, 1e-5);
    EXPECT_NEAR(Rt(*canvasObject).size().x, 1440.f, 1e-2);
    canvas->SetMatchWidthOrHeight(0.f);
    canvas->Layout();
    EXPECT_NEAR(canvas->scaleFactor(), 1.f, 1e-5);
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPoints) {
    auto& panel = Rectangle("Panel", {200, 300, 400, 400});
    RectTransform& rt = Rt(panel);
    EXPECT_EQ(rt.ScreenToLocal({250, 350}), glm::vec2(50, 50));  // pivot at the corner
    rt.SetScreenPosition({700, 800});
    ExpectRect(rt.ScreenRect(), 700, 800, 400, 400);
}

}  // namespace
}  // namespace hh::test
