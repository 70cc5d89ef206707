#pragma once
// AgentLinkMover: crosses off-mesh links for the navigation agent on its own object. Its
// traversal loop switches the agent's own link crossing off, then, for every link the agent
// stops at: turns the figure toward the far end over FaceTime, moves it across by `method`,
// completes the link and hands the agent back to its path.
//
// EnableLink creates the loop; it runs only once a host starts it (the jump pads host it on
// themselves) and never ends by itself: it stops when its host stops it or is deactivated.
// RunLoopOn keeps one loop per figure: starting it on a pad stops the loop another pad
// started, so two loops never cross the same link.
// Every step of a crossing applies the pose for the current normalised time t and then
// advances t by the frame's delta time; the step that finds t >= 1 ends it without moving.

#include <glm/vec3.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"
#include "platform/ui/UiEvent.h"
#include "race/HeightCurve.h"
#include "race/OffMeshLinkMoveMethod.h"

namespace hh {

class NavMeshAgent;

class AgentLinkMover : public Component {
public:
    static constexpr float kParabolaSeconds = 0.5f;
    static constexpr float kParabolaLift = 2.f;   // added to the climb of an upward hop
    static constexpr float kFallingRate = 0.25f;  // of the normal rate, while falling
    static constexpr float kArrivedSquared = 1e-10f;

    // Scene data.
    OffMeshLinkMoveMethod method = OffMeshLinkMoveMethod::Parabola;
    HeightCurve curve;       // height over normalised time, for Curve
    float CurveTime = 0.5f;  // seconds of a Curve crossing
    float FaceTime = 0.1f;   // seconds of the turn toward the far end
    // Raised when the turn is done and the crossing begins, and after each completed link.
    // Listeners may be added and removed at any time, also from inside a call.
    UiEvent<> OnStart;
    UiEvent<> OnComplete;

    // The traversal loop of this mover, for a host to start.
    Sequence EnableLink();
    // Stops this mover's running loop, wherever it is hosted, and starts a new one on host.
    void RunLoopOn(Component& host);

    static void Reflect(Reflector<AgentLinkMover>& r);

private:
    static Sequence TraversalLoop(Ref<AgentLinkMover> mover);
    SequenceHandle m_Loop;  // the loop RunLoopOn started last
    static Sequence FaceLinkEnd(Ref<AgentLinkMover> mover, glm::vec3 end, float duration);
    static Sequence MoveParabola(Ref<AgentLinkMover> mover, glm::vec3 end, float duration);
    static Sequence MoveCurve(Ref<AgentLinkMover> mover, glm::vec3 end, float duration);
    static Sequence MoveNormalSpeed(Ref<AgentLinkMover> mover, Ref<NavMeshAgent> agent,
                                    glm::vec3 end);
};

}  // namespace hh
