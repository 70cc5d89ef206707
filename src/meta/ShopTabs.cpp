/*
 * Keeps the tab colours and marks in step with the page view. Awake records the original colours
 * and hooks the page callback; after that both OnEnable and page changes go through ShowOpen.
 */
#include "meta/ShopTabs.h"

#include "meta/PageView.h"
#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/ui/Image.h"

namespace hh {

void ShopTabs::Reflect(Reflector<ShopTabs>& r) {
    r.Field("m_PageView", &ShopTabs::m_PageView);
    r.Field("m_Tabs", &ShopTabs::m_Tabs);
    r.Field("m_Marks", &ShopTabs::m_Marks);
    r.Field("m_Dimmed", &ShopTabs::m_Dimmed);
}

void ShopTabs::Awake() {
    // A missing tab still adds an entry, so colours_[i] always belongs to m_Tabs[i].
    for (const Ref<Image>& tab : m_Tabs)
        colours_.push_back(tab ? tab->color() : Color::White());
    PageView& view = *m_PageView;
    auto before = std::move(view.OnPageChanged);
    auto show = IfAlive(this, &ShopTabs::ShowOpen);
    view.OnPageChanged = [before, show](int page) {
        if (before)
            before(page);
        show(page);
    };
}

void ShopTabs::OnEnable() {
    // Before a page is known currentPage is negative, and the first tab is drawn as open.
    ShowOpen(m_PageView->currentPage < 0 ? 0 : m_PageView->currentPage);
}

void ShopTabs::ShowOpen(int page) {
    open_ = page;
    for (size_t i = 0; i < m_Tabs.size(); ++i) {
        const bool open = static_cast<int>(i) == page;
        if (Image* tab = m_Tabs[i].TryGet()) {
            // Dimming starts from the recorded colour, not the current one, so repeated calls
            // don't darken a tab further.
            const Color c = colours_[i];
            tab->SetColor(open ? c
                               : Color{c.r * m_Dimmed.r, c.g * m_Dimmed.g, c.b * m_Dimmed.b,
                                       c.a * m_Dimmed.a});
        }
        if (i < m_Marks.size())
            if (GameObject* mark = m_Marks[i].TryGet())
                mark->SetActive(open);
    }
}

HH_REGISTER_COMPONENT(ShopTabs);

}  // namespace hh
