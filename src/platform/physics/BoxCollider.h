#pragma once
// A box centred on center (local units) with full edge lengths size.

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

namespace hh {

class BoxCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

    ColliderShape Shape() const override;

    static void Reflect(Reflector<BoxCollider>& r) {
        r.Base<Collider>();
        r.Field("center", &BoxCollider::center_);
        r.Field("size", &BoxCollider::size_);
    }

private:
    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
};

}  // namespace hh
