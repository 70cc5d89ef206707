#pragma once
// One guess marker of the seek HUD: normal until its guess, then found-and-sure or
// normal-with-error.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class SeekLeftItem : public Component {
public:
    Ref<GameObject> m_NormalImg;
    Ref<GameObject> m_FindImg;
    Ref<GameObject> m_ErrorImg;
    Ref<GameObject> m_SureImg;

    void OnFind(bool found);

    static void Reflect(Reflector<SeekLeftItem>& r);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace hh
