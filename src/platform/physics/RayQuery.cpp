/*
 * Result callbacks for Bullet's own world ray test. Bullet asks needsCollision before testing an
 * object, which runs RayFilter::Accepts, and reports surfaces through addSingleResult; ClosestRay
 * narrows to one hit while AllRays gathers a list.
 */
#include "platform/physics/RayQuery.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsActor.h"

namespace hh {
namespace {

// Bullet reports the compound child index as the "triangle index" of the shape info.
int ShapeIndexOf(const btCollisionWorld::LocalRayResult& result) {
    return result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
}

}  // namespace

bool RayFilter::Accepts(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsActor& actor = BulletWorld::ActorOf(*object);
    if (actor.parts().empty() || (layerMask >> actor.layer() & 1u) == 0)
        return false;
    return hitTriggers || !actor.trigger();
}

btScalar ClosestRay::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                     bool normalInWorldSpace) {
    // Overwritten on each report; Bullet reports only hits within the current closest fraction, so
    // the last one written belongs to the nearest hit.
    shapeIndex = ShapeIndexOf(result);
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

btScalar AllRays::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                  bool normalInWorldSpace) {
    const btCollisionObject* object = result.m_collisionObject;
    // Bullet may give the normal in the object's space; rotating it by the basis makes every
    // stored normal a world one.
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back(
        {object, ShapeIndexOf(result), static_cast<float>(result.m_hitFraction), normal});
    // hasHit() looks at this pointer, so it must be set here.
    m_collisionObject = object;
    return m_closestHitFraction;  // keep looking for every hit
}

}  // namespace hh
