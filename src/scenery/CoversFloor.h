#pragma once
// CoversFloor: on something opaque that lies flat on the floor and comes and goes (a safe
// zone's mark, shown only while the hide phase's setting is). While it is shown, the piece of
// floor under it (m_FloorUnder) is hidden, so no floor is drawn beneath it; while it is
// hidden, that piece shows again. The picture is the same either way, with half the pixels.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class GameObject;

class CoversFloor : public Component {
public:
    Ref<GameObject> m_FloorUnder;

    static void Reflect(Reflector<CoversFloor>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFloor(bool shown);
};

}  // namespace hh
