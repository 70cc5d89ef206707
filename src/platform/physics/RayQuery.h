#pragma once
// Internal to the physics module (includes Bullet): ray result callbacks that filter by
// layer mask and trigger flag and remember which compound child was hit.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

namespace hh {

class PhysicsActor;

struct RayFilter {
    uint32_t layerMask = ~0u;
    bool hitTriggers = false;

    bool Accepts(const btBroadphaseProxy* proxy) const;
};

class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestRay(const btVector3& from, const btVector3& to, RayFilter filter)
        : ClosestRayResultCallback(from, to), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

    int shapeIndex = -1;  // compound child of the nearest hit

private:
    RayFilter filter_;
};

class AllRays : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        const btCollisionObject* object;
        int shapeIndex;
        float fraction;
        btVector3 normal;
    };

    explicit AllRays(RayFilter filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

    std::vector<Hit> hits;

private:
    RayFilter filter_;
};

}  // namespace hh
