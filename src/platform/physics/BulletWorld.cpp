#include "platform/physics/BulletWorld.h"

#include "platform/physics/PhysicsActor.h"

namespace hh {

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                      btBroadphaseProxy* b) const {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
        return false;
    const PhysicsActor& x = ActorOf(*static_cast<btCollisionObject*>(a->m_clientObject));
    const PhysicsActor& y = ActorOf(*static_cast<btCollisionObject*>(b->m_clientObject));
    if ((x.trigger() && y.trigger()) || x.owner() == y.owner())
        return false;  // triggers do not report each other, nor an object's own colliders
    // Two bodies that only follow their transforms never push each other.
    return x.trigger() || y.trigger() || x.dynamic() || y.dynamic();
}

namespace {

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms (4.5 MB, every
// page written as the world is made: 1.5 ms of the game's start). The game's scenes keep
// fewer than 20 manifolds at once; beyond the pool Bullet takes them from the heap.
constexpr int kContactPool = 256;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPool;
    return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : config_(PoolSizes()),
      dispatcher_(&config_),
      world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(PhysicsActor& actor) {
    btRigidBody& body = actor.object();
    world_.addRigidBody(&body, actor.filterGroup(), actor.filterMask());
    if (!actor.dynamic())
        body.setActivationState(DISABLE_DEACTIVATION);  // followers must always be tested
    ++objectCount_;
}

void BulletWorld::Remove(PhysicsActor& actor) {
    world_.removeRigidBody(&actor.object());
    --objectCount_;
}

void BulletWorld::Step(float dt) {
    world_.stepSimulation(dt, 0);
}

bool BulletWorld::Bounds(btVector3& min, btVector3& max) const {
    if (objectCount_ == 0)
        return false;
    broadphase_.getBroadphaseAabb(min, max);
    return true;
}

}  // namespace hh
