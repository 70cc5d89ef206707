/*
 * Finds the first key at or after the time and blends linearly from the key before it.
 */
#include "race/HeightCurve.h"

#include "platform/data/Reflect.h"

namespace hh {

float HeightCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.f;
    if (time <= keys.front().x)
        return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const glm::vec2& a = keys[i - 1];
        const glm::vec2& b = keys[i];
        if (time <= b.x) {
            float span = b.x - a.x;
            // With keys (0, 0) and (0.5, 2), time 0.25 gives 0 + 2 * 0.25 / 0.5 = 1.
            return span > 0.f ? a.y + (b.y - a.y) * (time - a.x) / span : b.y;
        }
    }
    return keys.back().y;
}

void HeightCurve::Reflect(Reflector<HeightCurve>& r) {
    r.Field("keys", &HeightCurve::keys);
}

}  // namespace hh
