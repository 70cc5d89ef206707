/*
 * Walks Bullet's broadphase along one ray and turns the actors it meets into hits. Cast starts the
 * walk, Bullet calls process back for the proxies whose bounds the ray may cross, and TestPart
 * runs the narrow test on each part of an accepted actor. Results meet in Keep, which fills either
 * nearest_ or all_ depending on collectAll_. Both persist across calls, so a second Cast on the
 * same object adds to the first one's results.
 */
#include "platform/physics/RayCaster.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsActor.h"

namespace hh {
namespace {

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

bool RayFilter::Accepts(const PhysicsActor& actor) const {
    // The shift binds tighter than the and: mask 4 (binary 100) accepts layer 2 and no other.
    if (actor.parts().empty() || (layerMask >> actor.layer() & 1u) == 0)
        return false;
    return hitTriggers || !actor.trigger();
}

RayCaster::RayCaster(const Ray& ray, float length, RayFilter filter, bool collectAll)
    : ray_(ray), length_(length), filter_(filter), collectAll_(collectAll) {
    // What the broadphase needs to walk its tree along the ray (as Bullet sets it up).
    for (int i = 0; i < 3; ++i) {
        float d = ray.direction[i];
        // A zero component gets a huge inverse instead of a division by zero, and counts as
        // positive in m_signs.
        m_rayDirectionInverse[i] = d == 0.f ? BT_LARGE_FLOAT : 1.f / d;
        m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    m_lambda_max = length;
}

void RayCaster::Cast(btBroadphaseInterface& broadphase) {
    broadphase.rayTest(ToBt(ray_.origin), ToBt(ray_.GetPoint(length_)), *this);
}

bool RayCaster::process(const btBroadphaseProxy* proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsActor& actor = BulletWorld::ActorOf(object);
    if (!filter_.Accepts(actor))
        return true;
    for (int i = 0; i < static_cast<int>(actor.parts().size()); ++i)
        TestPart(actor, i, object.getWorldTransform());
    return true;  // keep walking: the tree is not sorted by distance
}

void RayCaster::TestPart(const PhysicsActor& actor, int part, const btTransform& world) {
    const PartGeometry& geometry = actor.geometry()[static_cast<size_t>(part)];
    // In nearest mode each hit shortens the ray for the parts after it: after a hit at 4 on a ray
    // of 10, later parts are tested only up to 4.
    float limit = (!collectAll_ && nearest_) ? nearest_->distance : length_;
    if (geometry.ray.kind == RayShape::Kind::General) {
        if (auto hit = BulletTest(actor, part, world, limit))
            Keep(*hit);
        return;
    }
    const btVector3& p = world.getOrigin();
    btQuaternion r = world.getRotation();
    glm::quat rotation(r.w(), r.x(), r.y(), r.z());
    glm::quat toLocal = glm::inverse(rotation);
    // The center is subtracted after the rotation because it is given in the actor's frame. Only
    // rotation and translation are undone, no scale, so the local distance is also the world
    // distance.
    glm::vec3 origin = toLocal * (ray_.origin - glm::vec3(p.x(), p.y(), p.z())) - geometry.center;
    if (auto local = geometry.ray.Cast(origin, toLocal * ray_.direction, limit))
        Keep({&actor, part, local->distance, rotation * local->normal});
}

std::optional<RayCaster::Hit> RayCaster::BulletTest(const PhysicsActor& actor, int part,
                                                    const btTransform& world, float limit) const {
    const PartGeometry& geometry = actor.geometry()[static_cast<size_t>(part)];
    btVector3 from = ToBt(ray_.origin), to = ToBt(ray_.GetPoint(limit));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btTransform child = world * btTransform(btQuaternion::getIdentity(), ToBt(geometry.center));
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btRigidBody*>(&actor.object()), geometry.shape,
                                    child, result);
    // Covers both a miss and a surface beyond limit, since the segment ends there.
    if (!result.hasHit())
        return std::nullopt;
    btVector3 n = result.m_hitNormalWorld;
    // A zero normal cannot be normalised, so the reversed ray direction stands in.
    glm::vec3 normal =
        n.length2() > 0.f ? glm::vec3(n.x(), n.y(), n.z()) / n.length() : -ray_.direction;
    // The fraction is relative to the shortened segment, not to length_: 0.25 with a limit of 8
    // gives 2.
    return Hit{&actor, part, static_cast<float>(result.m_closestHitFraction) * limit, normal};
}

void RayCaster::Keep(const Hit& hit) {
    if (collectAll_)
        all_.push_back(hit);
    else if (!nearest_ || hit.distance < nearest_->distance)
        nearest_ = hit;
}

}  // namespace hh
