#pragma once
// Small vector operations of the game.

#include <glm/vec3.hpp>

namespace hh {

class VectorUtil {
public:
    // The point on the line from `from` to `to` that lies `distance` (world units) short of
    // `to`. A distance longer than the segment gives a point behind `from`; when the two
    // points are equal the result is `from`.
    static glm::vec3 PointBefore(glm::vec3 from, glm::vec3 to, float distance);
};

}  // namespace hh
