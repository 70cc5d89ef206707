/*
 * Saves an object's parent and local placement at start and restores them on request. Before Start
 * has run, Resume would apply the defaults: no parent, zero position, identity rotation.
 */
#include "hideandseek/ResumeObject.h"

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {

void ResumeObject::Start() {
    Transform& self = transform();
    m_OriginParent = self.parent();
    m_OriginLocalPos = self.localPosition();
    m_OriginLocalRot = self.localRotation();
}

void ResumeObject::Resume() {
    Transform* parent = m_OriginParent.IsSet() ? m_OriginParent.Get() : nullptr;
    Transform& self = transform();
    // The parent comes first because the local values below are relative to it.
    self.SetParent(parent, true);
    self.SetLocalPosition(m_OriginLocalPos);
    self.SetLocalRotation(m_OriginLocalRot);
}

void ResumeObject::Reflect(Reflector<ResumeObject>& r) {
    r.Method("Resume", &ResumeObject::Resume);
}

HH_REGISTER_COMPONENT(ResumeObject);

}  // namespace hh
