#include "race/RaceViewLean.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {

void RaceViewLean::Awake() {
    if (m_Camera)
        m_BaseOffset = m_Camera->lookAtOffset();
}

void RaceViewLean::Update() {
    VirtualCamera* camera = m_Camera.TryGet();
    if (camera == nullptr || camera->lookAt() == nullptr)
        return;  // a caught player: the camera holds still where it was
    glm::vec3 offset = m_BaseOffset;
    const float middle = m_Toward ? m_Toward->position().x : camera->lookAt()->position().x;
    offset.x += (middle - camera->lookAt()->position().x) * m_Lean;
    camera->SetLookAtOffset(offset);
}

void RaceViewLean::Reflect(Reflector<RaceViewLean>& r) {
    r.Field("m_Camera", &RaceViewLean::m_Camera);
    r.Field("m_Toward", &RaceViewLean::m_Toward);
    r.Field("m_Lean", &RaceViewLean::m_Lean);
}

HH_REGISTER_COMPONENT(RaceViewLean);

}  // namespace hh
