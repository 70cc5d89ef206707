#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// The current scene's world, or null when there is no scene or it never had a collider.
PhysicsWorld* CurrentWorld() {
    Scene* scene = Scene::TryCurrent();
    return scene ? scene->FindSystem<PhysicsWorld>() : nullptr;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world && world->Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit unused;
    return Raycast(ray, unused, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world ? world->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = CurrentWorld())
        world->SyncTransforms();
}

}  // namespace hh
