#pragma once
// ScenePanel: the map shop. Before its first frame it numbers the SceneItem rows under
// m_Content in child order and taps the stored map's row, which marks it chosen without
// reloading the room. Every time the panel is shown it reports its rewarded button as shown
// ("RV_ShopScene").

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class SceneItem;

class ScenePanel : public Component {
public:
    Ref<GameObject> m_Content;
    std::vector<Ref<SceneItem>> items;

    // With changeCurrent, makes row index the chosen one; otherwise nothing (no preview here).
    void OnChoose(int index, bool changeCurrent);

    static void Reflect(Reflector<ScenePanel>& r);

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace hh
