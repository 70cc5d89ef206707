#pragma once
// ResumeObject: remembers where its object started (parent, local position, local rotation)
// and puts it back there on Resume. Characters, props, racers and ghosts build on it, so one
// call per object resets a round.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class ResumeObject : public Component {
public:
    Ref<Transform> m_OriginParent;  // parent at start; unset for a root object
    glm::vec3 m_OriginLocalPos{0.f};
    glm::quat m_OriginLocalRot{1.f, 0.f, 0.f, 0.f};

    // Back under the remembered parent (world pose kept while reparenting), then the
    // remembered local position and rotation. Throws MissingReference when the remembered
    // parent has been destroyed.
    virtual void Resume();

    static void Reflect(Reflector<ResumeObject>& r);

protected:
    // The start hook: runs once, before the first update; remembers the placement.
    // Subclasses that override it call it first.
    void Start() override;
};

}  // namespace hh
