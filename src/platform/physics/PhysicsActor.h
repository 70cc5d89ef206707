#pragma once
// Internal to the physics module (includes Bullet): one Bullet body and the colliders it
// stands for. A follower is one collider that goes where its transform is (no Rigidbody, a
// kinematic one, a trigger, or a concave mesh). A body is a Rigidbody with the solid
// colliders of its object as one compound shape.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/physics/RayShape.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/WorldPose.h"

namespace hh {

class Collider;
class GameObject;
class Rigidbody;

// A collider and the id that trigger pairs know it by.
struct ActorPart {
    Collider* collider = nullptr;
    uint32_t id = 0;
};

// Where a part sits in its actor and how rays meet it.
struct PartGeometry {
    RayShape ray;
    glm::vec3 center{0.f};  // offset from the actor's origin, in the actor's space
    btCollisionShape* shape = nullptr;
};

class PhysicsActor {
public:
    // Null when the collider has no volume (a mesh collider without triangles).
    static std::unique_ptr<PhysicsActor> MakeFollower(ActorPart part, const WorldPose& pose,
                                                      int layer);
    // parts may be empty: the body then moves but touches nothing and is never hit.
    static std::unique_ptr<PhysicsActor> MakeBody(Rigidbody& body,
                                                  const std::vector<ActorPart>& parts,
                                                  const WorldPose& pose, int layer);
    ~PhysicsActor();
    PhysicsActor(const PhysicsActor&) = delete;
    PhysicsActor& operator=(const PhysicsActor&) = delete;

    btRigidBody& object() { return *object_; }
    const btRigidBody& object() const { return *object_; }
    bool trigger() const { return trigger_; }
    bool dynamic() const { return dynamic_; }
    int layer() const { return layer_; }
    int filterGroup() const;
    int filterMask() const;
    Rigidbody* rigidbody() const { return rigidbody_; }
    const GameObject* owner() const { return owner_; }
    const std::vector<ActorPart>& parts() const { return parts_; }
    // Parallel to parts().
    const std::vector<PartGeometry>& geometry() const { return geometry_; }

    // The collider behind a hit or a contact; index is the shape index Bullet reports
    // (the compound child for bodies, ignored for followers). Null when there is none.
    const ActorPart* PartAt(int index) const;

    // Followers are placed; dynamic bodies are teleported and keep their velocity.
    void MoveTo(const WorldPose& pose);
    glm::vec3 position() const;
    glm::quat rotation() const;

private:
    PhysicsActor() = default;
    void CreateObject(btCollisionShape* shape, float mass, const btTransform& start);

    ShapeStore store_;
    std::unique_ptr<btRigidBody> object_;
    std::vector<ActorPart> parts_;
    std::vector<PartGeometry> geometry_;
    glm::vec3 offset_{0.f};  // follower: the scaled collider center, in object space
    Rigidbody* rigidbody_ = nullptr;
    const GameObject* owner_ = nullptr;
    bool trigger_ = false;
    bool dynamic_ = false;
    bool compound_ = false;
    int layer_ = 0;
};

}  // namespace hh
