#pragma once
// HeightCurve: a height over normalised time, from keys (time, height) in increasing time.
// Heights between keys are linear; before the first key the first height holds, after the
// last key the last. A curve without keys is 0 everywhere.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/data/Reflector.h"

namespace hh {

struct HeightCurve {
    std::vector<glm::vec2> keys;  // x: normalised time, y: height in world units

    float Evaluate(float time) const;

    static void Reflect(Reflector<HeightCurve>& r);
};

}  // namespace hh
