#pragma once

#include <glm/vec2.hpp>

namespace hh {

// Axis-aligned rectangle; (x, y) is the bottom-left corner in screen-style coordinates.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }
};

}  // namespace hh
