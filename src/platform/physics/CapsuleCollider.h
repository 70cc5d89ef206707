#pragma once
// A capsule around center along a local axis (direction 0 x, 1 y, 2 z). height is end to
// end, caps included; a height below 2 x radius gives a ball. The axis scale stretches the
// height, the larger of the other two scales the radius.

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

namespace hh {

class CapsuleCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are clamped.
    void SetDirection(int direction);

    ColliderShape Shape() const override;

    static void Reflect(Reflector<CapsuleCollider>& r) {
        r.Base<Collider>();
        r.Field("center", &CapsuleCollider::center_);
        r.Field("radius", &CapsuleCollider::radius_);
        r.Field("height", &CapsuleCollider::height_);
        r.Field("direction", &CapsuleCollider::direction_);
    }

private:
    glm::vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace hh
