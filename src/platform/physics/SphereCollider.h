#pragma once
// A ball of radius (local units) around center; scaled by the largest axis of the scale.

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

namespace hh {

class SphereCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

    static void Reflect(Reflector<SphereCollider>& r) {
        r.Base<Collider>();
        r.Field("center", &SphereCollider::center_);
        r.Field("radius", &SphereCollider::radius_);
    }

private:
    glm::vec3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace hh
