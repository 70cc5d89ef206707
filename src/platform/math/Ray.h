#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace hh {

// A half-line; the direction is kept normalised.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(glm::vec3 o, glm::vec3 d) : origin(o), direction(glm::normalize(d)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hh
