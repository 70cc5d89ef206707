#pragma once
// SkinPanel: the ghost-skin shop. Before its first frame it numbers the SkinItem rows under
// m_Content in child order and taps the stored skin's row, which chooses it and shows its
// preview. The preview ("PreImg") follows every tap, also on a row that stays locked; only an
// unlocking or choosing tap moves the chosen mark. Every time the panel is shown it reports
// its rewarded button as shown ("RV_ShopSkin").

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Image;
class SkinItem;

class SkinPanel : public Component {
public:
    Ref<GameObject> m_Content;
    std::vector<Ref<SkinItem>> items;
    Ref<Image> previewImage;

    // Shows row index's preview; with changeCurrent makes it the chosen row.
    void OnChoose(int index, bool changeCurrent);

    static void Reflect(Reflector<SkinPanel>& r);

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace hh
