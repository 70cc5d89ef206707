/*
 * Finds a point short of a target along a straight line.
 */
#include "hideandseek/VectorUtil.h"

#include <glm/geometric.hpp>

namespace hh {

glm::vec3 VectorUtil::PointBefore(glm::vec3 from, glm::vec3 to, float distance) {
    glm::vec3 offset = to - from;
    float length = glm::length(offset);
    // Equal points would make the division below 0 / 0.
    if (length == 0.f)
        return from;
    return from + offset / length * (length - distance);
}

}  // namespace hh
