#pragma once
// PhysicsWorld: the scene system that holds every active collider and rigid body of a scene,
// steps them in the fixed step and answers ray queries. Created on first use through
// scene.System<PhysicsWorld>(); components register themselves when enabled.
//
// Each fixed step: colliders are moved to their transforms, the world advances by the fixed
// delta, dynamic bodies write their poses back, then trigger exits and enters are delivered.
//
// Colliders without a Rigidbody (and kinematic bodies) follow their transforms. Following is
// not free: before a step, and before the first query of every frame phase, the world walks
// each collider object's parent chain and moves what changed (about 0.1 us per object in an
// optimised build). Objects that moved during the last few syncs are checked again before
// every query, so carried and walking objects are hit where they are now; a long-still object
// teleported between two queries of the same pass needs Physics::SyncTransforms().
//
// Rays test boxes, spheres and capsules exactly; meshes and hulls use Bullet's ray test.
//
// Adding, removing and reshaping colliders is allowed anywhere, trigger callbacks included:
// the world applies such changes before its next step or query, never during one.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/SceneSystem.h"

namespace hh {

class Collider;
class Rigidbody;
enum class ForceMode;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // See Physics.h. Not allowed from inside another query.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    void SyncTransforms();

    // Advances by dt seconds: sync, simulate, write back, trigger events. The scene calls it
    // in its fixed step; tests may call it directly.
    void Step(float dt);

    glm::vec3 gravity() const;
    void SetGravity(glm::vec3 gravity);

    // Engine-facing: called by Collider and Rigidbody.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void RigidbodyChanged(Rigidbody& body);
    glm::vec3 BodyVelocity(const Rigidbody& body);
    glm::vec3 BodyAngularVelocity(const Rigidbody& body);
    void SetBodyVelocity(Rigidbody& body, glm::vec3 velocity);
    void AddBodyForce(Rigidbody& body, glm::vec3 force, ForceMode mode);
    bool BodySleeping(const Rigidbody& body);

    int Order() const override { return SystemOrder::kPhysics; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    void OnComponentDestroyed(Component& component) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
