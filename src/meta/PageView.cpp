/*
 * Snaps a horizontal scroll view to pages by working in normalized scroll positions from 0 to 1.
 * Start measures the pages into pagePositions, which dragging, jumping and settling then share.
 * Releasing a drag picks a target page and clears isSettled, and Update glides there; pageTo skips
 * the glide. Both routes report the page through SetCurrentPage and switch on its indicator
 * through GetIndex.
 */
#include "meta/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace hh {

void PageView::Start() {
    scrollView = gameObject().GetComponent<ScrollRect>();
    MeasurePages();
}

void PageView::MeasurePages() {
    FitContent();
    const int n = content->transform().childCount();
    const float view = gameObject().GetComponent<RectTransform>()->size().x;
    // Normalized positions cover only the hidden width. Three pages in a view 1000 wide make
    // content of 3000 and travel of 2000, so the pages lie at 0, 0.5 and 1.
    const float travel = content->size().x - view;
    pagePositions.clear();
    for (int i = 0; i < n; ++i)
        // With fewer than two pages there is nowhere to travel: one page sits at 0.
        pagePositions.push_back(travel > 0.f ? view * static_cast<float>(i) / travel : 0.f);
    // Must be set before the waiting jump is replayed, or pageTo would just store the page again.
    measured_ = true;
    if (pendingPage_ >= 0) {
        int page = pendingPage_;
        pendingPage_ = -1;
        pageTo(page);
    }
}

// Remembers the width it fitted, which Update compares with the current one to notice a resize.
void PageView::FitContent() {
    const glm::vec2 view = gameObject().GetComponent<RectTransform>()->size();
    const int n = content->transform().childCount();
    content->SetSize({view.x * static_cast<float>(n), view.y});
    fittedWidth_ = view.x;
}

void PageView::Update() {
    // A resized window: pages stay one view wide (their positions do not depend on it).
    if (measured_ && gameObject().GetComponent<RectTransform>()->size().x != fittedWidth_) {
        FitContent();
        // Resizing the content can shift the view, so a page at rest is put back in place. A drag
        // or a settle under way is left to finish by itself.
        if (!isDragging && isSettled && currentPage >= 0)
            scrollView->SetHorizontalNormalizedPosition(pagePositions[currentPage]);
    }
    if (isDragging || isSettled)
        return;
    settleTime += Time::deltaTime();
    // The step starts from the current position, not from where the settle began, while t grows,
    // so the remaining gap closes early and the motion eases out. With smooting 4, t reaches 1
    // after 0.25 seconds and the view lands exactly on the target.
    const float t = std::min(settleTime * smooting, 1.f);
    const float from = Position();
    scrollView->SetHorizontalNormalizedPosition(from + (targetPosition - from) * t);
    if (settleTime * smooting >= 1.f)
        isSettled = true;
}

void PageView::OnBeginDrag(PointerEventData&) {
    isDragging = true;
    dragStartPosition = Position();
}

void PageView::OnEndDrag(PointerEventData&) {
    isDragging = false;
    if (pagePositions.empty())
        return;  // nothing to snap to
    float pos = Position();
    // With sensitivity 0.5, a drag from 0 to 0.2 counts as 0.3; among pages at 0, 0.5 and 1 that
    // is nearer to 0.5, so page 1 wins.
    pos = std::clamp(pos + (pos - dragStartPosition) * sensitivity, 0.f, 1.f);
    int best = 0;
    float nearest = std::fabs(pagePositions[0] - pos);
    for (size_t i = 1; i < pagePositions.size(); ++i) {
        float d = std::fabs(pagePositions[i] - pos);
        if (d < nearest) {
            best = static_cast<int>(i);
            nearest = d;
        }
    }
    SetCurrentPage(best);
    GetIndex(best);
    targetPosition = pagePositions[best];
    // The settle restarts even when the page is unchanged, because the view still has to slide
    // back from where the drag left it.
    settleTime = 0.f;
    isSettled = false;
}

void PageView::pageTo(int page) {
    if (!measured_) {
        pendingPage_ = page;
        return;
    }
    if (page < 0 || page >= static_cast<int>(pagePositions.size()))
        return;
    isSettled = true;  // a jump ends any settle on the way
    targetPosition = pagePositions[page];
    // Scroll movement left over from a drag would carry the view away from the page set next.
    scrollView->StopMovement();
    scrollView->SetHorizontalNormalizedPosition(pagePositions[page]);
    SetCurrentPage(page);
    GetIndex(page);
}

void PageView::GetIndex(int page) {
    Transform* list = toggleList.TryGet();
    if (list == nullptr || page < 0 || page >= list->childCount())
        return;
    if (Toggle* toggle = list->GetChild(page).gameObject().GetComponent<Toggle>())
        toggle->SetIsOn(true);
}

// Listeners hear of real changes only. The page starts at -1, so the first page chosen is reported
// too, even page 0.
void PageView::SetCurrentPage(int page) {
    if (page == currentPage)
        return;
    currentPage = page;
    if (OnPageChanged)
        OnPageChanged(page);
}

float PageView::Position() {
    return scrollView->horizontalNormalizedPosition();
}

void PageView::Reflect(Reflector<PageView>& r) {
    r.Field("content", &PageView::content);
    r.Field("sensitivity", &PageView::sensitivity);
    r.Field("smooting", &PageView::smooting);
    r.Field("toggleList", &PageView::toggleList);
    r.Method("pageTo", &PageView::pageTo);
}

HH_REGISTER_COMPONENT(PageView);

}  // namespace hh
