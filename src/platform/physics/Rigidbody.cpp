/*
 * Keeps a body's settings and passes everything that moves to PhysicsWorld. Setters store their
 * value and, through Changed, tell the world if the body is in one; velocity, force and sleep
 * calls are forwarded and keep nothing here.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace hh {

HH_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::SetIsKinematic(bool kinematic) {
    // An equal value returns early, so the world is not told of a change that did not happen.
    if (isKinematic_ == kinematic)
        return;
    isKinematic_ = kinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use)
        return;
    useGravity_ = use;
    Changed();
}

void Rigidbody::SetMass(float mass) {
    if (mass <= 0.f || mass == mass_)
        return;
    mass_ = mass;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Changed();
}

glm::vec3 Rigidbody::velocity() const {
    return world_ ? world_->BodyVelocity(*this) : glm::vec3(0.f);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    // Outside a world the velocity is dropped, not saved for the next enable.
    if (world_)
        world_->SetBodyVelocity(*this, velocity);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return world_ ? world_->BodyAngularVelocity(*this) : glm::vec3(0.f);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (world_)
        world_->AddBodyForce(*this, force, mode);
}

bool Rigidbody::IsSleeping() const {
    return world_ && world_->BodySleeping(*this);
}

void Rigidbody::OnEnable() {
    scene().System<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (world_)
        world_->RemoveRigidbody(*this);
}

void Rigidbody::Changed() {
    // While the body is in no world only the fields change; AddRigidbody receives the body with
    // them already set.
    if (world_)
        world_->RigidbodyChanged(*this);
}

}  // namespace hh
