#pragma once
// Collider: the base of every shape that takes part in physics. A collider is in the world
// while it is enabled and its object is active; taking it out (disable, deactivate, destroy)
// sends no trigger exit. Shapes scale with their transform's lossyScale.
//
// A trigger collider does not push anything; it reports colliders that enter and leave it
// to the components of its own object (OnTriggerEnter / OnTriggerExit) in the fixed step.
// Two triggers do not report each other, nor do colliders of the same object.

#include "platform/data/Reflect.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace hh {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The enabled Rigidbody on this collider's object, or null.
    Rigidbody* attachedRigidbody() const;

    // Engine-facing: the shape to build, in local units.
    virtual ColliderShape Shape() const = 0;

    static void Reflect(Reflector<Collider>& r) { r.Field("isTrigger", &Collider::isTrigger_); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;  // set while the collider is in a world
};

}  // namespace hh
