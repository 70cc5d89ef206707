/*
 * Compares the race stage and the player's found flag with the camera object's state on each
 * update, and switches the object when they differ.
 */
#include "race/RaceCatchCamera.h"

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"
#include "race/RacePlayer.h"

namespace hh {

bool RaceCatchCamera::PlayerCaught() const {
    if (!GameFlow::HasInstance() || GameFlow::Instance().RaceStage() != RaceStage::Grab)
        return false;
    const RacePlayer* player = m_Player.TryGet();
    // The stage is Grab for an NPC's catch too, so the player's own flag decides.
    return player != nullptr && player->m_IsFound;
}

void RaceCatchCamera::Update() {
    if (!m_Camera)
        return;
    const bool shown = PlayerCaught();
    if (m_Camera->activeSelf() != shown)
        m_Camera->SetActive(shown);
}

void RaceCatchCamera::OnDisable() {
    // Update no longer runs once this is disabled, so a catch view still showing would stay on.
    if (m_Camera)
        m_Camera->SetActive(false);
}

void RaceCatchCamera::Reflect(Reflector<RaceCatchCamera>& r) {
    r.Field("m_Camera", &RaceCatchCamera::m_Camera);
    r.Field("m_Player", &RaceCatchCamera::m_Player);
}

HH_REGISTER_COMPONENT(RaceCatchCamera);

}  // namespace hh
