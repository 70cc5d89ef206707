#pragma once
// The hunter's head-up display: crosshair, a guess slider that fills in one second, the
// found or missed picture after each guess, a tip, and one marker per guess. The aim ray
// goes through the panel's own screen position.

#include <glm/vec3.hpp>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Image;
class SeekLeftItem;

class SeekPanel : public Component {
public:
    std::vector<Ref<SeekLeftItem>> m_ItemList;  // scene data: one marker per guess

    Ref<GameObject> m_TipLab;
    Ref<GameObject> m_FindImg;
    Ref<GameObject> m_NoFindImg;
    Ref<GameObject> m_CenterImg;
    Ref<Image> m_SeekSlider;
    bool m_IsSliding = false;

    // Screen point (pixels, origin bottom-left) of the aim mark.
    virtual glm::vec3 GetSeekRayPos();
    // true starts the slider from 0; false stops and resets it.
    virtual void ChangeSeekSlider(bool on);
    virtual void OnFind(int attempt, bool found);
    virtual void ShowFindImg(bool found);

    static void Reflect(Reflector<SeekPanel>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace hh
