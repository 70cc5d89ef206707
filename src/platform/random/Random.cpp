#include "platform/random/Random.h"

#include <algorithm>

#include "platform/random/Pcg32.h"

namespace hh {
namespace {

Pcg32& Generator() {
    static Pcg32 generator(0);
    return generator;
}

}  // namespace

void Random::InitState(int seed) {
    // Sign-extend so negative seeds differ from their unsigned 32-bit twins.
    Generator() = Pcg32(static_cast<uint64_t>(static_cast<int64_t>(seed)));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    auto span = static_cast<uint32_t>(int64_t{maxExclusive} - int64_t{min});
    return static_cast<int>(int64_t{min} + Generator().Below(span));
}

float Random::Range(float min, float maxInclusive) {
    double t = Generator().UnitInclusive();
    double result = double(min) + (double(maxInclusive) - double(min)) * t;
    // Rounding to float must not step outside the bounds.
    auto [low, high] = std::minmax(min, maxInclusive);
    return std::clamp(static_cast<float>(result), low, high);
}

float Random::value() {
    return static_cast<float>(Generator().UnitInclusive());
}

}  // namespace hh
