#pragma once
// NavMeshAgent: walks its object along the navigation mesh toward a destination.
//
// The agent stands on the mesh; its object's origin sits baseOffset above that point. Each
// frame (see NavMesh.h for when) it plans a pending path, speeds up by at most acceleration,
// turns its object toward its motion at angularSpeed while updateRotation is on, and brakes
// so that it stops stoppingDistance before the destination. On arrival it has no path and
// zero velocity. Moving the object's transform by other means puts the agent where the
// object now is (the path is planned again from there).
//
// Off-mesh links: with autoTraverseOffMeshLink on, the agent crosses a link on its path in a
// straight line at its speed. With it off, it stops at the link's start and waits, reporting
// isOnOffMeshLink and the link's ends, while the game moves the object across; then
// CompleteOffMeshLink puts it at the far end and it walks on.
//
// A disabled agent (or one on an inactive object) does not move and forgets its path;
// enabling it puts it (and its object) onto the nearest mesh point within 2 m. SetDestination
// and Warp on an agent that is disabled or off the mesh return false and log a warning.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/data/Reflect.h"
#include "platform/navigation/OffMeshLinkData.h"
#include "platform/scene/Component.h"

namespace hh {

class AgentMotion;
class NavMesh;
class NavMeshWorld;

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;            // metres per second
    float acceleration = 8.f;      // metres per second squared
    float angularSpeed = 120.f;    // degrees per second
    float stoppingDistance = 0.f;  // metres short of the destination it stops
    float baseOffset = 0.f;        // height of the object's origin above the mesh
    bool autoTraverseOffMeshLink = true;
    bool updateRotation = true;

    // Asks for a path to the mesh point nearest destination (within 3 m across, 4 m up or
    // down); it is planned at the agent's next update, pathPending until then. A destination
    // out of reach gives a path to the nearest reachable point; none near the mesh, no path.
    bool SetDestination(glm::vec3 destination);
    // The destination asked for, or the agent's own position when it has none.
    glm::vec3 destination() const;
    // Stops at once and forgets the destination. An agent on a link stays on it until the
    // link is completed.
    void ResetPath();
    // Puts the agent (and its object) on the mesh point nearest position (within 2 m),
    // without a path.
    bool Warp(glm::vec3 position);

    bool pathPending() const;
    bool hasPath() const;
    // Length of the path still ahead along its corners (links included), in metres.
    float remainingDistance() const;
    // Metres per second; zero when standing or waiting at a link.
    glm::vec3 velocity() const;
    bool isOnNavMesh() const;
    // The agent's point on the mesh (without baseOffset).
    glm::vec3 nextPosition() const;

    bool isOnOffMeshLink() const;
    OffMeshLinkData currentOffMeshLinkData() const;
    // Puts a waiting agent at the link's far end; it then follows its path from there.
    // Nothing happens when the agent is on no link.
    void CompleteOffMeshLink();

    static void Reflect(Reflector<NavMeshAgent>& r) {
        r.Field("speed", &NavMeshAgent::speed);
        r.Field("acceleration", &NavMeshAgent::acceleration);
        r.Field("angularSpeed", &NavMeshAgent::angularSpeed);
        r.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
        r.Field("baseOffset", &NavMeshAgent::baseOffset);
        r.Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink);
        r.Field("updateRotation", &NavMeshAgent::updateRotation);
        r.Method("ResetPath", &NavMeshAgent::ResetPath);
    }

    // Engine-facing: the NavMesh moves its agents with these.
    void Tick(NavMeshWorld& world, float dt);
    void OnMeshRebuilt(NavMeshWorld* world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Place(NavMeshWorld& world);
    bool Ready(const char* call);
    void PutObjectOnAgent();
    void TurnTowardMotion(float dt);

    NavMesh* navMesh_ = nullptr;  // set while enabled
    glm::vec3 written_{0.f};      // object position the agent last set
    std::unique_ptr<AgentMotion> motion_;
};

}  // namespace hh
