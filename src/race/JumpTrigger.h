#pragma once
// JumpTrigger: a jump pad. A figure with a navigation agent that walks into the pad's trigger
// volume is sent over the off-mesh link on the pad's own object: the pad (re)starts that
// figure's link traversal loop on itself, shifts the link's landing spot by a random amount
// in [-1, 1] along world z (never moved back, so the spot wanders launch by launch), sends
// the agent there and plays "使用蹦床". Stick control of the figure is switched off for the
// jump. The player's hide-and-seek character first waits for the pad tutorial tip.
//
// Tags and layers are not looked at: the physics layers decide who can enter.

#include <utility>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/sequence/SequenceHandle.h"

namespace hh {

class AgentLinkMover;
class OffMeshLink;

class JumpTrigger : public Component {
public:
    static constexpr float kLandingShift = 1.f;  // largest shift of the landing spot, world z

    Ref<OffMeshLink> m_Link;  // on the pad's own object, looked up before the first frame

    // Sends the figure of `other` over the pad's link.
    void Launch(GameObject& other);

    static void Reflect(Reflector<JumpTrigger>& r);

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // At most one loop per mover runs on this pad.
    void RestartLoop(AgentLinkMover& mover);

    std::vector<std::pair<Ref<AgentLinkMover>, SequenceHandle>> m_Loops;
};

}  // namespace hh
