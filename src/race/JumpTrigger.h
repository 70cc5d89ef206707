#pragma once
// JumpTrigger: a jump pad. A figure with a navigation agent that walks into the pad's trigger
// volume is sent over the off-mesh link on the pad's own object: the pad (re)starts that
// figure's link traversal loop on itself (a loop another pad started stops), shifts the
// link's landing spot by a random amount in [-1, 1] along world z, sends the agent there and
// plays "使用蹦床". Stick control of the figure is switched off for the jump. The player's
// character first waits for the pad tutorial tip.
//
// The landing spot is never moved back, so it wanders launch by launch, but it stays on the
// landing floor: its z is held inside the z extent of the landing zone (StopJumpTrigger box)
// around the spot's scene position, or within kLandingShift of that position when no zone
// holds it. A spot that wandered off the floor would join the take-off floor to itself.
//
// Tags and layers are not looked at: the physics layers decide who can enter.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class OffMeshLink;

class JumpTrigger : public Component {
public:
    static constexpr float kLandingShift = 1.f;  // largest shift of the landing spot, world z

    Ref<OffMeshLink> m_Link;  // on the pad's own object, looked up before the first frame
    // World z range the landing spot keeps to, found before the first frame.
    float m_LandingMinZ = 0.f;
    float m_LandingMaxZ = 0.f;

    // Sends the figure of `other` over the pad's link.
    void Launch(GameObject& other);

    static void Reflect(Reflector<JumpTrigger>& r);

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void FindLandingRange();
};

}  // namespace hh
