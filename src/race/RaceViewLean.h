#pragma once
// RaceViewLean: turns the running view toward the ghost floating over the middle of the course
// as the player runs out to a side, so that the whole ghost stays on screen on every screen
// shape, and the player's racer with it.
// The view leans by m_Lean of the way across as long as that keeps both in view; where it
// does not (a player far out at a side), it turns just as far as the ghost needs, and where no
// turn keeps both (a player who ran up close to the ghost while it looked) the view also widens,
// no more than needed. It changes only the play camera's look-at offset across the course and
// its least field of view across; the camera still follows, and looks at, the player.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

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
    // The ghost's figure around its position (centre offset and half size, world axes) and the
    // player's racer around its own, both kept wholly in view.
    glm::vec3 m_TowardCentre{0.f};
    glm::vec3 m_TowardExtents{0.f};
    glm::vec3 m_TargetCentre{0.f};
    glm::vec3 m_TargetExtents{0.f};
    // Share of half the screen's width kept clear at each side.
    float m_Margin = 0.02f;

    static void Reflect(Reflector<RaceViewLean>& r);

protected:
    void Awake() override;
    void Update() override;

private:
    // The look-at shift across and the tangent of half the view's width across that keep both
    // figures (m_Corners) in view for the player at `at`.
    glm::vec2 Frame(glm::vec3 at, float preferred, float tanHalfAcross) const;
    // The range of look-at shifts that keeps every corner inside the margins (empty: low above
    // high).
    glm::vec2 LookRange(glm::vec3 at, float tanHalfAcross) const;
    // The lowest and highest screen x (-1 left edge, 1 right edge) of the corners for the view
    // with this look-at shift; a corner behind the camera counts as beyond both edges.
    glm::vec2 Spread(glm::vec3 at, float look, float tanHalfAcross) const;

    glm::vec3 m_BaseLookAt{0.f};
    glm::vec3 m_BaseFollow{0.f};
    float m_BaseAcross = 0.f;
    std::vector<glm::vec3> m_Corners;
};

}  // namespace hh
