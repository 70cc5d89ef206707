/*
 * Setters store the value and report every call through ShapeChanged, even an equal one; Shape
 * returns unscaled sizes, and ShapeFactory applies scale to the radius.
 */
#include "platform/physics/SphereCollider.h"

namespace hh {

HH_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

}  // namespace hh
