// The paged view: page positions, the snap after a drag (ties, fling), the settle, pageTo and
// the page indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "meta/PageView.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace hh::test {
namespace {

// Builds a small paged view in a scene of its own and drives it through its drag handlers, pageTo
// and frames of 1/60 s. Positions are the scroll view's normalized ones, from 0 at the first page
// to 1 at the last. Page positions are worked out in the first frame, which Build() runs, so tests
// can drag straight after it. Releasing a drag picks the page at once, and later frames move the
// content there. Results are read from the PageView's fields, the scroll position, the indicator
// toggles and the list of reported page changes.
class PageViewTest : public testing::Test {
protected:
    PageViewTest() { Screen::SetSize(1080, 1920); }
    // The screen size is global to the process, so it is set to 540 x 960 here rather than leaving
    // this test's size to whichever test runs next.
    ~PageViewTest() override { Screen::SetSize(540, 960); }

    // A 600 x 800 view over `pages` pages, with an indicator toggle per page.
    // Each call starts a new scene.
    void Build(int pages) {
        // This destroys the scene of an earlier Build(), so `scroll` and `pv` point at nothing
        // usable until they are set again below.
        GameObject& canvas = NewCanvas();
        GameObject& view = Rect("View", canvas, {600, 800});
        GameObject& content = Rect("Content", view, {600, 800});
        for (int i = 0; i < pages; ++i)
            Rect("Page" + std::to_string(i), content, {600, 800});
        GameObject& dots = scenePtr->CreateObject("Dots", &canvas.transform());
        // The shared group keeps one dot on at a time, which DotOn() relies on.
        auto& group = dots.AddComponent<ToggleGroup>();
        for (int i = 0; i < pages; ++i) {
            auto& dot = scenePtr->CreateObject("Dot" + std::to_string(i), &dots.transform())
                            .AddComponent<Toggle>();
            dot.SetGroup(&group);
        }
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content.GetComponent<RectTransform>());
        scroll->SetVertical(false);
        // With inertia on, the scroll view would keep moving by itself after a drag and blur the
        // settle that PageView performs.
        scroll->SetInertia(false);
        pv = &view.AddComponent<PageView>();
        // The fields are filled in after the component is added, so they must be complete before
        // the Frame() below lays out the pages.
        pv->content = content.GetComponent<RectTransform>();
        pv->toggleList = dots.transform();
        pv->OnPageChanged = [this](int page) { changes.push_back(page); };
        Frame();
    }
    GameObject& NewCanvas() {
        changes.clear();
        // Resetting first destroys the old scene before the new one is built; assigning alone
        // would have both alive for a moment. The change list is emptied too, so it covers one
        // scene.
        scenePtr.reset();
        scenePtr = std::make_unique<Scene>();
        GameObject& canvas = scenePtr->CreateObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        return canvas;
    }
    GameObject& Rect(const std::string& name, GameObject& parent, glm::vec2 size) {
        GameObject& o = scenePtr->CreateObject(name, &parent.transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        return o;
    }
    void Frame() { scenePtr->Frame(1.0 / 60.0); }
    // A drag that starts at one position and is let go at another.
    void Drag(float from, float to) {
        // The event stays at its defaults because the positions come from the scroll view. The
        // start must be set before OnBeginDrag and the end before OnEndDrag: a fling is measured
        // from the difference. With sensitivity 1, going from 0 to 0.2 aims at 0.2 + 0.2 = 0.4.
        PointerEventData e;
        scroll->SetHorizontalNormalizedPosition(from);
        pv->OnBeginDrag(e);
        scroll->SetHorizontalNormalizedPosition(to);
        pv->OnEndDrag(e);
    }
    float Position() { return scroll->horizontalNormalizedPosition(); }
    // Index of the dot that is on, or -1 when none is.
    int DotOn() {
        Transform& dots = *pv->toggleList;
        int on = -1;
        for (int i = 0; i < dots.childCount(); ++i)
            if (dots.GetChild(i).gameObject().GetComponent<Toggle>()->isOn())
                on = i;
        return on;
    }

    // Owns the objects that `scroll` and `pv` point to.
    std::unique_ptr<Scene> scenePtr;
    ScrollRect* scroll = nullptr;
    PageView* pv = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, PagePositionsAndContentSize) {
    // Page i of n sits at i / (n - 1), because the content travels one page width less than its
    // total: four pages of 600 travel 1800, so page 1 is at 600 / 1800 = 1/3.
    const struct {
        int pages;
        std::vector<float> positions;
    } cases[] = {
        {4, {0.f, 1.f / 3, 2.f / 3, 1.f}},
        {3, {0.f, 0.5f, 1.f}},
        {2, {0.f, 1.f}},
        {1, {0.f}},  // nowhere to travel: no division by zero
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        Build(c.pages);
        // Fatal, so the loop below does not index past a list that came out too short.
        ASSERT_EQ(pv->pagePositions.size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_NEAR(pv->pagePositions[i], c.positions[i], 1e-6f) << i;
        EXPECT_FLOAT_EQ(pv->content->size().x, 600.f * static_cast<float>(c.pages));
        EXPECT_FLOAT_EQ(pv->content->size().y, 800.f);
    }
}

TEST_F(PageViewTest, ReleasedDragSnapsToTheNearestPage) {
    const struct {
        int pages;
        float sensitivity, from, to;
        int page;
    } cases[] = {
        {3, 0.f, 0.f, 0.25f, 0},  // equally far from pages 0 and 1: the lower page
        {3, 0.f, 0.f, 0.26f, 1}, {4, 1.f, 0.f, 0.2f, 1},   // flung on to 0.4
        {3, 1.f, 0.f, 0.2f, 1},                            // 0.4 is nearer 0.5 than 0
        {4, 0.f, 0.f, 0.2f, 1},                            // without fling 0.2 is nearer 1/3
        {4, 0.f, 0.f, 0.1f, 0},  {4, 1.f, 0.6f, 0.9f, 3},  // flung past the end: clamped to 1
        {4, 1.f, 0.5f, 0.3f, 0},                           // back toward the start: 0.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, " + std::to_string(c.from) + " -> " +
                     std::to_string(c.to) + " x" + std::to_string(c.sensitivity));
        Build(c.pages);
        // Set after Build(), which creates a new PageView for each case.
        pv->sensitivity = c.sensitivity;
        Drag(c.from, c.to);
        // No frame has run since the release, so page, dot and target are decided in OnEndDrag
        // itself, while the movement is still to come.
        EXPECT_EQ(pv->currentPage, c.page);
        EXPECT_EQ(DotOn(), c.page);
        EXPECT_FLOAT_EQ(pv->targetPosition, pv->pagePositions[c.page]);
        EXPECT_FALSE(pv->isSettled);
    }
}

TEST_F(PageViewTest, SettleEasesOutAndEndsAfterAQuarterSecond) {
    Build(3);
    Drag(0.f, 0.3f);  // to page 1 at 0.5
    std::vector<float> seen;
    // Stops early once settled, so the size check below catches a settle that is too short and
    // isSettled one that is too long: 0.25 s x 60 = 15 frames.
    for (int frame = 0; frame < 15 && !pv->isSettled; ++frame) {
        Frame();
        seen.push_back(Position());
    }
    ASSERT_EQ(seen.size(), 15u);  // 15 frames of 1/60 s
    EXPECT_TRUE(pv->isSettled);
    EXPECT_NEAR(seen.back(), 0.5f, 1e-5f);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i] + 1e-6f, seen[i - 1]) << i;  // always toward the page
    // Compares the step of the first frame, measured from the release at 0.3, with the step of the
    // fourteenth.
    EXPECT_GT(seen[0] - 0.3f, seen[13] - seen[12]);    // quick at first, slow at the end
    Frame();
    EXPECT_NEAR(Position(), 0.5f, 1e-5f);  // and it stays there
}

TEST_F(PageViewTest, ANewDragInterruptsTheSettle) {
    Build(3);
    Drag(0.f, 0.3f);
    Frame();
    PointerEventData e;
    // One frame into the settle the content lies between 0.3 and its goal. Twenty more frames
    // would be enough to finish a settle of 15, so one still running would move it off `held`.
    pv->OnBeginDrag(e);
    float held = Position();
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FLOAT_EQ(Position(), held);
    EXPECT_TRUE(pv->isDragging);
}

TEST_F(PageViewTest, PageToJumpsAndIgnoresPagesOutsideTheList) {
    Build(4);
    pv->pageTo(2);
    // Checked without a frame in between: pageTo jumps and does not ease.
    EXPECT_NEAR(Position(), 2.f / 3, 1e-5f);
    EXPECT_EQ(pv->currentPage, 2);
    EXPECT_EQ(DotOn(), 2);
    // With four pages the valid ones are 0 to 3, so 4 is the first past the end and -1 the first
    // before the start.
    for (int bad : {7, 4, -1}) {
        pv->pageTo(bad);
        EXPECT_NEAR(Position(), 2.f / 3, 1e-5f) << bad;
        EXPECT_EQ(pv->currentPage, 2) << bad;
    }
    pv->pageTo(2);  // the same page again raises no change
    // One entry for the whole test: neither the layout in Build(), the refused pages nor the
    // repeat reported a change.
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(PageViewTest, PageToBeforeTheFirstFrameWaitsForThePages) {
    // Assembled by hand because Build() runs a frame, and this case needs pageTo to come before
    // it. No indicator and no change callback are set, so PageView has to work without them.
    GameObject& canvas = NewCanvas();
    GameObject& view = Rect("View", canvas, {600, 800});
    GameObject& content = Rect("Content", view, {600, 800});
    Rect("Page0", content, {600, 800});
    Rect("Page1", content, {600, 800});
    scroll = &view.AddComponent<ScrollRect>();
    scroll->SetContent(content.GetComponent<RectTransform>());
    pv = &view.AddComponent<PageView>();
    pv->content = content.GetComponent<RectTransform>();
    // No positions exist yet, so the request has to be kept until the frame has laid out the
    // pages. The second of two pages is then at 1 / (2 - 1) = 1.
    pv->pageTo(1);  // a button opening the screen at its second page
    Frame();
    EXPECT_EQ(pv->currentPage, 1);
    EXPECT_NEAR(Position(), 1.f, 1e-5f);
}

TEST_F(PageViewTest, WithoutPagesADragSnapsNowhere) {
    // There is no page to choose, so the release must end the drag without starting a settle, and
    // the current page stays -1 rather than an index into an empty list.
    Build(0);
    Drag(0.f, 0.4f);
    EXPECT_EQ(pv->currentPage, -1);
    EXPECT_TRUE(pv->isSettled);
    EXPECT_FALSE(pv->isDragging);
}

}  // namespace
}  // namespace hh::test
