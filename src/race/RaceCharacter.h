#pragma once
// RaceCharacter: the base of a racer, the player's or an NPC. It walks the course with the
// navigation agent on its own object, shows its state through the animation flags "IsMoving"
// and "IsCaught", and goes back to its start placement after every race. The ghost's vision
// cone spots it through its collider on the racer layer; the ghost then calls OnFind,
// OnGrab, OnGrabFinish and OnEatFinish on it, in that order.

#include <glm/vec3.hpp>

#include "hideandseek/IFieldOfViewTarget.h"
#include "hideandseek/ResumeObject.h"

namespace hh {

class Animator;
class NavMeshAgent;

class RaceCharacter : public ResumeObject, public IFieldOfViewTarget {
public:
    static constexpr const char* kMovingFlag = "IsMoving";
    static constexpr const char* kCaughtFlag = "IsCaught";

    // Scene data: the finish marker. An NPC runs to it; the player's z ends the race.
    Ref<Transform> TargetTrans;
    // Looked up on the racer's own object before the first frame.
    Ref<NavMeshAgent> m_Agent;
    Ref<Animator> m_Animator;

    // Back to the start placement, parked: object inactive, agent off, both flags false.
    void Resume() override;
    // The race tutorial tip is up: stand still.
    virtual void OnGuideBegin();
    // Pulled toward the ghost's hand: the world position tweens to `position` over `seconds`.
    virtual void OnGrab(glm::vec3 position, float seconds);
    virtual void OnEatFinish() {}
    // Seen by the ghost: frozen in the caught pose.
    virtual void OnFind();
    virtual void OnGuideFinsh();
    virtual void OnGrabFinish() {}

    static void Reflect(Reflector<RaceCharacter>& r);

protected:
    void Start() override;

    void SetAgentEnabled(bool enabled);
    void SetMoving(bool moving);
    void SetCaught(bool caught);
};

}  // namespace hh
