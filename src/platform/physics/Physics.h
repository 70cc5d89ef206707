#pragma once
// Physics queries on the current scene's physics world. A scene without colliders hits
// nothing. Queries see only colliders of active objects, skip triggers unless the project
// says otherwise (PhysicsSettings::queriesHitTriggers), and see every collider where its
// transform is now (see PhysicsWorld for the cost of that).

#include <limits>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace hh {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer except "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = ~0;

    // The nearest hit within maxDistance (world units, may be infinite) on the layers of
    // layerMask. Returns false and leaves hit untouched when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first, one per collider.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    // Moves every collider to its transform now. Queries already do this once per frame phase
    // and for recently moved objects; call it after teleporting a long-still object between
    // two queries of the same update.
    static void SyncTransforms();
};

}  // namespace hh
