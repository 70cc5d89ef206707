#pragma once
// LeadMarker: keeps its object a set distance ahead of a target along the course (world z),
// at its own x and height. The race ghost keeps level with such a marker, so that it floats
// ahead of the player, facing back down the course, where the running view shows it.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Transform;

class LeadMarker : public Component {
public:
    Ref<Transform> m_Target;
    float m_Lead = 18.f;  // world units ahead of the target along z

    static void Reflect(Reflector<LeadMarker>& r);

protected:
    void Update() override;
};

}  // namespace hh
