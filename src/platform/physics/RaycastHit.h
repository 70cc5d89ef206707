#pragma once
// What a ray query hit. The pointers are valid for the current frame; keep a Ref<T> to hold
// on to the object longer.

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace hh {

struct RaycastHit {
    glm::vec3 point{0.f};   // world position of the hit
    glm::vec3 normal{0.f};  // unit surface normal at the hit, facing the ray
    float distance = 0.f;   // from the ray's origin, in world units
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's transform

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace hh
