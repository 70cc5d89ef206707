/*
 * Checks how a scene's UI is flattened into a list of quads and texts measured in screen pixels. A
 * test sets up objects, builds a fresh list and reads items back by index, so back-to-front order
 * matters even where the test is about something else. Clipping is stored apart from the items: a
 * quad carries an index into the list's clip rectangles. No test here runs a frame between a
 * change and the build, so the builder has to work from the components' current state.
 */
#include "platform/ui/UiDrawListBuilder.h"

#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "platform/log/LogCapture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "support/ScratchDir.h"

namespace hh::test {
namespace {

class UiDrawListTest : public UiTestScene {
protected:
    UiDrawList Build() {
        UiDrawList list;
        UiDrawListBuilder::Build(scene, list);
        return list;
    }
    // Both at and std::get throw, so a missing item or a text in a quad's place fails the test.
    // The reference points into the list and is valid only as long as the list lives.
    static const UiQuad& QuadAt(const UiDrawList& l, size_t i) {
        return std::get<UiQuad>(l.items.at(i));
    }
};

TEST_F(UiDrawListTest, ItemsComeBackToFrontInHierarchyAndCanvasOrder) {
    auto& parent = ImageRect("Parent", {0, 0, 500, 500});
    parent.GetComponent<Image>()->SetColor(Color::Red());
    ImageRect("Child", {10, 10, 50, 50}, &parent).GetComponent<Image>()->SetColor(Color::Green());
    auto& label = Rectangle("Label", {0, 600, 300, 100});
    label.AddComponent<Text>().SetText("Gold");
    // Neither an inactive object nor a disabled image yields an item, which is why four items are
    // expected below and not six.
    ImageRect("Off", {0, 0, 10, 10}).SetActive(false);
    ImageRect("Disabled", {0, 0, 10, 10}).GetComponent<Image>()->SetEnabled(false);

    auto& under = scene.CreateObject("Under");
    under.AddComponent<RectTransform>();
    // The lower sorting order puts this canvas behind the main one, although it was created last.
    under.AddComponent<Canvas>().SetSortingOrder(-5);
    ImageRect("Backdrop", {0, 0, 1080, 1920}, &under)
        .GetComponent<Image>()
        ->SetColor(Color::Black());

    const UiDrawList list = Build();
    EXPECT_EQ(list.screenWidth, 1080);
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(QuadAt(list, 0).color, Color::Black());
    EXPECT_EQ(QuadAt(list, 1).color, Color::Red());
    EXPECT_EQ(QuadAt(list, 2).color, Color::Green());
    EXPECT_EQ(QuadAt(list, 2).rect.x, 10.f);
    const auto& text = std::get<UiText>(list.items[3]);
    EXPECT_EQ(text.text, "Gold");
    EXPECT_EQ(text.rect.y, 600.f);
}

// The quad expected from a 100 x 100 image filled to a quarter. Straight fills arrive already cut,
// with the uv cut by the same share so that the picture is not squeezed: horizontal from origin 1
// keeps x 75 to 100 and u 0.75 to 1. A radial fill is no smaller rectangle, so it keeps the full
// rect and passes its method on.
struct FillCase {
    Image::FillMethod method;
    int origin;
    Rect rect, uv;
    UiFillMethod drawn;
};

TEST_F(UiDrawListTest, FilledImagesAreCutOrPassedOnAsRadialFills) {
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, {0, 0, 25, 100}, {0, 0, 0.25f, 1}, UiFillMethod::None},
        {Image::FillMethod::Horizontal,
         1,
         {75, 0, 25, 100},
         {0.75f, 0, 0.25f, 1},
         UiFillMethod::None},
        {Image::FillMethod::Vertical,
         1,
         {0, 75, 100, 25},
         {0, 0.75f, 1, 0.25f},
         UiFillMethod::None},
        {Image::FillMethod::Radial360, 2, {0, 0, 100, 100}, {0, 0, 1, 1}, UiFillMethod::Radial360},
    };
    Image& image = *ImageRect("Bar", {0, 0, 100, 100}).GetComponent<Image>();
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.25f);
    for (const FillCase& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        const UiDrawList list = Build();
        ASSERT_EQ(list.items.size(), 1u);
        const UiQuad& q = QuadAt(list, 0);
        EXPECT_EQ(q.fillMethod, c.drawn);
        EXPECT_FLOAT_EQ(q.rect.x, c.rect.x);
        EXPECT_FLOAT_EQ(q.rect.y, c.rect.y);
        EXPECT_FLOAT_EQ(q.rect.width, c.rect.width);
        EXPECT_FLOAT_EQ(q.rect.height, c.rect.height);
        EXPECT_FLOAT_EQ(q.uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(q.uv.y, c.uv.y);
        EXPECT_FLOAT_EQ(q.uv.width, c.uv.width);
        EXPECT_FLOAT_EQ(q.uv.height, c.uv.height);
    }
    // Copied rather than bound to a reference, because the list is a temporary that ends with this
    // statement.
    const UiQuad radial = QuadAt(Build(), 0);
    EXPECT_EQ(radial.fillOrigin, UiFillOrigin::Top);
    EXPECT_FLOAT_EQ(radial.fillAmount, 0.25f);

    image.SetFillAmount(-1.f);  // kept at 0: nothing to draw
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.f);
    EXPECT_TRUE(Build().items.empty());
    image.SetFillAmount(7.f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.f);
}

TEST_F(UiDrawListTest, MasksClipTheirDescendantsAndNestedMasksIntersect) {
    auto& outer = ImageRect("Outer", {100, 100, 400, 400});
    outer.AddComponent<RectMask>();
    // Placed relative to Outer, so it covers 400 to 800 on screen. Outer ends at 500, which leaves
    // a 100 x 100 overlap.
    auto& inner = ImageRect("Inner", {300, 300, 400, 400}, &outer);
    inner.AddComponent<RectMask>();
    ImageRect("Leaf", {0, 0, 50, 50}, &inner);

    const UiDrawList list = Build();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(QuadAt(list, 0).clip, kUiNoClip);  // a mask does not clip itself
    // Inner is clipped by Outer alone, through entry 0; only Leaf gets entry 1, the overlap of
    // both masks.
    ASSERT_EQ(QuadAt(list, 1).clip, 0);
    ASSERT_EQ(QuadAt(list, 2).clip, 1);
    const Rect& both = list.clipRects[1];
    EXPECT_FLOAT_EQ(both.x, 400.f);
    EXPECT_FLOAT_EQ(both.y, 400.f);
    EXPECT_FLOAT_EQ(both.width, 100.f);
    EXPECT_FLOAT_EQ(both.height, 100.f);
}

TEST_F(UiDrawListTest, SizesAndRotationAreInScreenPixels) {
    Screen::SetSize(540, 960);
    auto& label = Rectangle("CountDownLab", {100, 100, 200, 100});
    Text& text = label.AddComponent<Text>();
    text.SetText("3");
    text.SetFontSize(80);
    text.SetOutline(true);
    text.SetOutlineWidth(4);
    label.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto& arrow = ImageRect("Arrow", {0, 0, 100, 100});
    arrow.transform().SetLocalEulerAngles({0, 0, 30});

    const UiDrawList list = Build();
    const auto& t = std::get<UiText>(list.items.at(0));
    // The canvas scale of 0.5 and the object's own scale of 1.5 both apply: 80 becomes 60, and the
    // outline of 4 becomes 3.
    EXPECT_FLOAT_EQ(t.fontSize, 80 * 0.5f * 1.5f);
    EXPECT_FLOAT_EQ(t.outlineWidth, 4 * 0.5f * 1.5f);
    EXPECT_FLOAT_EQ(t.rect.width, 200 * 0.5f * 1.5f);
    const UiQuad& q = QuadAt(list, 1);
    EXPECT_NEAR(q.rotation, 30.f, 1e-4);
    EXPECT_FLOAT_EQ(q.rect.width, 50.f);
    glm::vec2 corners[4];
    q.Corners(corners);
    // Corner 1 lies one width from the pivot along the turned x axis. 30 degrees are 0.5236
    // radians, so it is about 43.3 across and 25 up.
    EXPECT_NEAR(corners[1].x, q.pivot.x + 50 * std::cos(0.5236f), 1e-3);
    EXPECT_NEAR(corners[1].y, q.pivot.y + 50 * std::sin(0.5236f), 1e-3);
}

TEST_F(UiDrawListTest, SpritesLoadByPathWithTheirPictureSize) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "Icon");
    {
        // Just the PNG signature and header chunk: 300 x 120.
        const unsigned char head[24] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                        'I',  'H', 'D', 'R', 0,    0,    0x01, 0x2C, 0, 0, 0, 120};
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the image loads it.
        std::ofstream(dir / "Icon" / "skin_1.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(head), sizeof head);
    }
    Resources::SetRoot(dir.Path());
    Image& image = *ImageRect("Icon", {0, 0, 100, 100}).GetComponent<Image>();
    image.SetSpritePath("Icon/skin_1");
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->width(), 300);
    EXPECT_EQ(image.sprite()->height(), 120);
    // The list carries the path as it was set, without an extension, and not the picture itself.
    EXPECT_EQ(QuadAt(Build(), 0).sprite, "Icon/skin_1");

    // Starts just before the failing load, so earlier messages are not counted.
    LogCapture capture;
    image.SetSpritePath("Icon/missing");
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_EQ(QuadAt(Build(), 0).sprite, "");
    // One message in total: building the list after the failed load must not report it again.
    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 1);
    // The root is static, so it is reset to keep later tests from loading out of this directory.
    Resources::SetRoot({});
}

}  // namespace
}  // namespace hh::test
