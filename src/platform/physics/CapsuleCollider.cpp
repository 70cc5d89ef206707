/*
 * Keeps a capsule's measurements and hands them out unscaled through Shape; each setter ends in
 * ShapeChanged so a world holding the collider can react.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace hh {

HH_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Keeps the axis a valid index: 5 becomes 2 and -1 becomes 0.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.direction = direction_;
    return shape;
}

}  // namespace hh
