#pragma once
// Internal to the physics module (includes Bullet): Bullet's dynamics world set up the way
// the engine uses it, with a pair filter that applies the layer matrix and skips pairs that
// can neither push nor trigger anything.

#include <btBulletDynamicsCommon.h>

namespace hh {

class PhysicsActor;

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void Add(PhysicsActor& actor);
    void Remove(PhysicsActor& actor);
    // One step of exactly dt seconds (no sub-steps, no interpolation).
    void Step(float dt);

    btDiscreteDynamicsWorld& world() { return world_; }
    btCollisionDispatcher& dispatcher() { return dispatcher_; }
    // The box around everything in the world; false when the world is empty.
    bool Bounds(btVector3& min, btVector3& max) const;

    static PhysicsActor& ActorOf(const btCollisionObject& object) {
        return *static_cast<PhysicsActor*>(object.getUserPointer());
    }

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PairFilter filter_;
    btDiscreteDynamicsWorld world_;
    int objectCount_ = 0;
};

}  // namespace hh
