/*
 * Ties an AgentMotion, which does the walking, to the transform of a scene object. Enabling
 * registers with the scene's NavMesh, which then drives Tick: it takes over a move made from
 * outside, steps the motion and writes the new position back to the object. written_ keeps the
 * last position set, and a difference from it is how an outside move is noticed. Calls that need a
 * mesh pass through Ready, which first tries to place the agent.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <glm/geometric.hpp>
#include <string>

#include "platform/log/Debug.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

// The object counts as moved by someone else beyond this (metres).
constexpr float kMovedEpsilon = 1e-3f;
constexpr float kMinTurnSpeed = 1e-3f;

}  // namespace

HH_REGISTER_COMPONENT(NavMeshAgent);

NavMeshAgent::NavMeshAgent() : motion_(std::make_unique<AgentMotion>()) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    navMesh_ = &scene().System<NavMesh>();
    navMesh_->AddAgent(*this);
    if (NavMeshWorld* world = navMesh_->world())
        Place(*world);
}

void NavMeshAgent::OnDisable() {
    if (navMesh_ != nullptr)
        navMesh_->RemoveAgent(*this);
    navMesh_ = nullptr;
    motion_->Unplace();
}

bool NavMeshAgent::SetDestination(glm::vec3 destination) {
    if (!Ready("SetDestination"))
        return false;
    motion_->SetDestination(destination);
    return true;
}

glm::vec3 NavMeshAgent::destination() const {
    return motion_->destination();
}

void NavMeshAgent::ResetPath() {
    motion_->ResetPath();
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    if (!Ready("Warp"))
        return false;
    // Ready leaves the agent placed, and a placed agent implies a world, since OnMeshRebuilt
    // unplaces it whenever the mesh is replaced. If no place is found, the object's transform is
    // left alone.
    if (!motion_->Place(*navMesh_->world(), position))
        return false;
    PutObjectOnAgent();
    return true;
}

bool NavMeshAgent::pathPending() const {
    return motion_->pathPending();
}

bool NavMeshAgent::hasPath() const {
    return motion_->hasPath();
}

float NavMeshAgent::remainingDistance() const {
    return motion_->remainingDistance();
}

glm::vec3 NavMeshAgent::velocity() const {
    return motion_->velocity();
}

bool NavMeshAgent::isOnNavMesh() const {
    return motion_->placed();
}

glm::vec3 NavMeshAgent::nextPosition() const {
    return motion_->position();
}

bool NavMeshAgent::isOnOffMeshLink() const {
    return motion_->onLink();
}

OffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const {
    return motion_->link();
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!motion_->onLink() || navMesh_ == nullptr || navMesh_->world() == nullptr)
        return;
    motion_->CompleteLink(*navMesh_->world());
    if (motion_->placed())
        PutObjectOnAgent();
}

void NavMeshAgent::Tick(NavMeshWorld& world, float dt) {
    if (!motion_->placed() && !Place(world))
        return;
    // Someone else moved the object: continue from where it is now.
    if (!motion_->onLink() && glm::distance(transform().position(), written_) > kMovedEpsilon &&
        !motion_->Relocate(world, transform().position() - kUp * baseOffset))
        return;

    // While it waits on a link the game moves the object, not the agent.
    const bool waiting = motion_->onLink() && !autoTraverseOffMeshLink;
    const AgentParams params{speed, acceleration, stoppingDistance, autoTraverseOffMeshLink};
    // waiting was read before this step. On the step that reaches a link the object is therefore
    // still put on the agent, and from the next tick on it is left to the game.
    motion_->Step(world, params, dt);
    if (!motion_->placed() || waiting)
        return;
    PutObjectOnAgent();
    if (updateRotation)
        TurnTowardMotion(dt);
}

void NavMeshAgent::OnMeshRebuilt(NavMeshWorld* world) {
    motion_->Unplace();
    if (world != nullptr && isActiveAndEnabled())
        Place(*world);
}

bool NavMeshAgent::Place(NavMeshWorld& world) {
    // The search starts baseOffset below the origin: with the origin at height 1.5 and an offset
    // of 0.5 it starts at 1.0, and PutObjectOnAgent adds the 0.5 back.
    if (!motion_->Place(world, transform().position() - kUp * baseOffset))
        return false;
    PutObjectOnAgent();
    return true;
}

bool NavMeshAgent::Ready(const char* call) {
    if (!isActiveAndEnabled() || navMesh_ == nullptr) {
        Debug::LogWarning(std::string(call) + " on the disabled NavMeshAgent of " + name());
        return false;
    }
    NavMeshWorld* world = navMesh_->world();
    // Places the agent now rather than at its next tick; the null test must come before the
    // dereference.
    if (!motion_->placed() && (world == nullptr || !Place(*world))) {
        Debug::LogWarning(std::string(call) + ": the NavMeshAgent of " + name() +
                          " is not on a navigation mesh");
        return false;
    }
    return true;
}

void NavMeshAgent::PutObjectOnAgent() {
    // Must change together with the transform, or the next Tick takes the agent's own move for an
    // outside one and relocates it.
    written_ = motion_->position() + kUp * baseOffset;
    transform().SetPosition(written_);
}

void NavMeshAgent::TurnTowardMotion(float dt) {
    glm::vec3 motion = motion_->velocity();
    // Only the horizontal part gives the heading, so the object does not tilt on slopes.
    motion.y = 0.f;
    if (glm::length(motion) < kMinTurnSpeed)
        return;
    const glm::quat target = MathUtil::LookRotation(motion);
    // The turn per frame is capped: 120 degrees per second with a dt of 0.02 allows 2.4 degrees.
    transform().SetRotation(
        MathUtil::RotateTowards(transform().rotation(), target, angularSpeed * dt));
}

}  // namespace hh
