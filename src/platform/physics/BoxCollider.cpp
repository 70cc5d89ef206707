/*
 * Keeps a box's centre and edge lengths and hands them out unscaled; each setter reports through
 * ShapeChanged so a world holding the collider can react.
 */
#include "platform/physics/BoxCollider.h"

namespace hh {

HH_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Box;
    shape.center = center_;
    shape.size = size_;
    return shape;
}

}  // namespace hh
