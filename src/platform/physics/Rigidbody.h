#pragma once
// Rigidbody: puts its object's colliders under physics. A kinematic body follows its
// transform and pushes dynamic bodies; a dynamic (non-kinematic) body falls and collides,
// and writes its pose back to its transform after every fixed step. The body is made of the
// non-trigger colliders on its own object; trigger colliders there follow the transform.
// Switching a moving body to kinematic stops it where it is.
//
// Units: mass in kilograms, forces in newtons, velocities in units per second.

#include <glm/vec3.hpp>

#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"

namespace hh {

class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, over one fixed step
    Acceleration,    // units/s^2, over one fixed step, ignoring mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // units/s, at once, ignoring mass
};

class Rigidbody : public Component {
public:
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    float mass() const { return mass_; }
    // Values at or below zero are refused (kept).
    void SetMass(float mass);
    // Linear and angular damping, per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    // Zero for a kinematic body or one outside the world.
    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;  // radians per second

    // Pushes the body through its centre. Ignored by kinematic bodies and bodies outside the
    // world (inactive object or disabled body).
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;

    static void Reflect(Reflector<Rigidbody>& r) {
        r.Field("isKinematic", &Rigidbody::isKinematic_);
        r.Field("useGravity", &Rigidbody::useGravity_);
        r.Field("mass", &Rigidbody::mass_);
        r.Field("drag", &Rigidbody::drag_);
        r.Field("angularDrag", &Rigidbody::angularDrag_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Changed();

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    PhysicsWorld* world_ = nullptr;  // set while the body is in a world
};

}  // namespace hh
