#include "race/RaceCatchCamera.h"

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"

namespace hh {

void RaceCatchCamera::Update() {
    if (!m_Camera || !GameFlow::HasInstance())
        return;
    const bool eating = GameFlow::Instance().RaceStage() == RaceStage::Grab;
    if (m_Camera->activeSelf() != eating)
        m_Camera->SetActive(eating);
}

void RaceCatchCamera::OnDisable() {
    if (m_Camera)
        m_Camera->SetActive(false);
}

void RaceCatchCamera::Reflect(Reflector<RaceCatchCamera>& r) {
    r.Field("m_Camera", &RaceCatchCamera::m_Camera);
}

HH_REGISTER_COMPONENT(RaceCatchCamera);

}  // namespace hh
