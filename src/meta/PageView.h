#pragma once
// PageView: turns a horizontal scroll view into pages that snap. It sits on the scroll view's
// object and sizes the content to one view width per page (content children are the pages).
// Page i lies at normalized position i / (n - 1). A released drag is pushed on by
// `sensitivity` times its own length, then settles on the nearest page (a tie keeps the lower
// page) over 1 / `smooting` seconds, easing out. A new drag interrupts a settle.
//
// One page sits at position 0 and a view without pages never snaps. pageTo before the first
// frame (a button that opens the screen at a page) takes effect when the pages are measured.
// The view's inertia should be off in the scene data: the settle replaces it.

#include <functional>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace hh {

class RectTransform;
class ScrollRect;
class Transform;

class PageView : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    Ref<ScrollRect> scrollView;
    float targetPosition = 0.f;
    bool isDragging = false;
    std::vector<float> pagePositions;
    int currentPage = -1;
    std::function<void(int page)> OnPageChanged;
    Ref<RectTransform> content;
    bool isSettled = true;
    float smooting = 4.f;  // the settle takes 1 / smooting seconds
    float sensitivity = 0.f;
    float settleTime = 0.f;
    float dragStartPosition = 0.f;
    Ref<Transform> toggleList;  // optional: one indicator toggle per page

    // Jumps to a page at once; a page outside the list does nothing.
    void pageTo(int page);
    // Switches on the page's indicator toggle.
    void GetIndex(int page);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Reflect(Reflector<PageView>& r);

protected:
    void Start() override;
    void Update() override;

private:
    void MeasurePages();
    void FitContent();
    void SetCurrentPage(int page);
    float Position();

    bool measured_ = false;
    int pendingPage_ = -1;
    float fittedWidth_ = -1.f;
};

}  // namespace hh
