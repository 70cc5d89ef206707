#pragma once
// Internal to the physics module (includes Bullet): casts one ray through the broadphase and
// tests every candidate collider that passes the layer and trigger filter. Primitives are
// tested exactly (RayShape); meshes and hulls go through Bullet's own ray test.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/math/Ray.h"

namespace hh {

class PhysicsActor;

struct RayFilter {
    uint32_t layerMask = ~0u;
    bool hitTriggers = false;

    bool Accepts(const PhysicsActor& actor) const;
};

class RayCaster : public btBroadphaseRayCallback {
public:
    struct Hit {
        const PhysicsActor* actor = nullptr;
        int part = 0;  // index into the actor's parts
        float distance = 0.f;
        glm::vec3 normal{0.f};  // unit, world space
    };

    // length: how far the ray reaches (finite). collectAll: keep every hit, not the nearest.
    RayCaster(const Ray& ray, float length, RayFilter filter, bool collectAll);

    void Cast(btBroadphaseInterface& broadphase);
    bool process(const btBroadphaseProxy* proxy) override;

    const std::optional<Hit>& nearest() const { return nearest_; }
    const std::vector<Hit>& all() const { return all_; }

private:
    void TestPart(const PhysicsActor& actor, int part, const btTransform& world);
    std::optional<Hit> BulletTest(const PhysicsActor& actor, int part, const btTransform& world,
                                  float limit) const;
    void Keep(const Hit& hit);

    Ray ray_;
    float length_;
    RayFilter filter_;
    bool collectAll_;
    std::optional<Hit> nearest_;
    std::vector<Hit> all_;
};

}  // namespace hh
