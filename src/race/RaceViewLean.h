#pragma once
// RaceViewLean: leans the running view toward the middle of the course as the player runs out
// to a side, toward the ghost floating over the middle, so that it stays on a narrow portrait
// screen.
// It shifts only the play camera's look-at offset across the course; the camera still
// follows, and looks at, the player.

#include <glm/vec3.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Transform;
class VirtualCamera;

class RaceViewLean : public Component {
public:
    Ref<VirtualCamera> m_Camera;
    Ref<Transform> m_Toward;  // what the view leans toward (the ghost): its world x
    float m_Lean = 0.16f;     // look-at shift toward it per unit of x between it and the player

    static void Reflect(Reflector<RaceViewLean>& r);

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 m_BaseOffset{0.f};
};

}  // namespace hh
