/*
 * Takes z from the target plus a lead on every update and leaves x and y alone.
 */
#include "race/LeadMarker.h"

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {

void LeadMarker::Update() {
    const Transform* target = m_Target.TryGet();
    // Without a target the marker stays put.
    if (target == nullptr)
        return;
    glm::vec3 at = transform().position();
    // A target at z 40 with a lead of 18 gives 58.
    at.z = target->position().z + m_Lead;
    transform().SetPosition(at);
}

void LeadMarker::Reflect(Reflector<LeadMarker>& r) {
    r.Field("m_Target", &LeadMarker::m_Target);
    r.Field("m_Lead", &LeadMarker::m_Lead);
}

HH_REGISTER_COMPONENT(LeadMarker);

}  // namespace hh
