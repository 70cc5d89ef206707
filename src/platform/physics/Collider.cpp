/*
 * Ties a collider's enabled state to the scene's PhysicsWorld. Enabling registers it; removal and
 * shape edits go through world_, and are skipped while that is null.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace hh {

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again must not trigger a needless ColliderChanged.
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Rigidbody* body : gameObject().GetComponents<Rigidbody>())
        if (body->isActiveAndEnabled())
            return body;
    return nullptr;
}

void Collider::OnEnable() {
    scene().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr)
        world_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (world_ != nullptr)
        world_->ColliderChanged(*this);
}

}  // namespace hh
