#pragma once
// AgentMotion: where a navigation agent is on the mesh, its path corridor, and one update of
// walking along it. Knows nothing of transforms; NavMeshAgent puts the result on its object.
// Private to navigation.

#include <recastnavigation/DetourPathCorridor.h>
#include <glm/vec3.hpp>

#include "platform/navigation/OffMeshLinkData.h"

namespace hh {

class NavMeshWorld;

struct AgentParams {
    float speed = 3.5f;        // metres per second
    float acceleration = 8.f;  // metres per second squared, speeding up and braking
    float stoppingDistance = 0.f;
    bool autoTraverse = true;  // cross off-mesh links without waiting for CompleteLink
};

class AgentMotion {
public:
    AgentMotion();
    AgentMotion(const AgentMotion&) = delete;
    AgentMotion& operator=(const AgentMotion&) = delete;

    // Puts the agent on the mesh point nearest to point, without path or link. False (and
    // not placed) when the mesh is too far away.
    bool Place(const NavMeshWorld& world, glm::vec3 point);
    // As Place, but a wanted destination is planned again from the new place.
    bool Relocate(const NavMeshWorld& world, glm::vec3 point);
    void Unplace();
    bool placed() const { return placed_; }

    void SetDestination(glm::vec3 destination);
    void ResetPath();
    void CompleteLink(const NavMeshWorld& world);
    // One update of dt seconds.
    void Step(const NavMeshWorld& world, const AgentParams& params, float dt);

    glm::vec3 position() const { return position_; }  // on the mesh, or on the link
    glm::vec3 velocity() const { return velocity_; }
    glm::vec3 destination() const;
    bool pathPending() const { return pending_; }
    bool hasPath() const { return hasPath_; }
    float remainingDistance() const { return remaining_; }
    bool onLink() const { return link_.valid; }
    const OffMeshLinkData& link() const { return link_; }

private:
    void Plan(const NavMeshWorld& world);
    void ClearPath();
    int Corners(const NavMeshWorld& world);
    void Steer(const NavMeshWorld& world, const AgentParams& params, float dt);
    void MoveTo(const NavMeshWorld& world, glm::vec3 target);
    // The link the path crosses next when the agent stands on its start, else 0.
    dtPolyRef LinkUnderfoot(const NavMeshWorld& world) const;
    void StartLink(const NavMeshWorld& world, dtPolyRef connection);
    void StepLink(const NavMeshWorld& world, const AgentParams& params, float dt);
    void Arrive();

    dtPathCorridor corridor_;
    bool placed_ = false;
    bool pending_ = false;
    bool hasPath_ = false;
    bool truncated_ = false;  // the path stops short because it was too long to hold
    glm::vec3 position_{0.f};
    glm::vec3 velocity_{0.f};
    glm::vec3 destination_{0.f};
    float remaining_ = 0.f;
    unsigned planGeneration_ = 0;
    int firstCorner_ = 0;  // corners before this one in the scratch are already passed
    OffMeshLinkData link_;
};

}  // namespace hh
