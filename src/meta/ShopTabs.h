#pragma once
// ShopTabs: the shop's tabs show which page is open. The page view's tab (m_Tabs[page]) is
// drawn in its own colour with its mark under it; the others are dimmed. It follows the page
// view wherever the page changes (a tab, a home-screen button, a swipe), through the page
// view's OnPageChanged (a callback set there before is still called).

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hh {

class Image;
class PageView;

class ShopTabs : public Component {
public:
    Ref<PageView> m_PageView;
    std::vector<Ref<Image>> m_Tabs;           // one per page, in page order
    std::vector<Ref<GameObject>> m_Marks;     // the mark under each tab, shown on the open one
    Color m_Dimmed{0.45f, 0.5f, 0.58f, 1.f};  // what an idle tab's colour is multiplied by

    // The tab drawn as open (-1 before any page is known).
    int openTab() const { return open_; }
    void ShowOpen(int page);

    static void Reflect(Reflector<ShopTabs>& r);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Color> colours_;  // each tab's own colour
    int open_ = -1;
};

}  // namespace hh
