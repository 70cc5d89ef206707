#include "platform/random/Pcg32.h"

namespace hh {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
}

Pcg32::Pcg32(uint64_t seed, uint64_t stream) : increment_((stream << 1u) | 1u) {
    Next();
    state_ += seed;
    Next();
}

uint32_t Pcg32::Next() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

// Lemire's multiply-and-reject: the high word of Next() * bound, redrawn in the rare cases
// where the low word shows the result would favour some values.
uint32_t Pcg32::Below(uint32_t bound) {
    if (bound == 0)
        return 0;
    uint64_t product = uint64_t{Next()} * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = uint64_t{Next()} * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32u);
}

double Pcg32::UnitInclusive() {
    constexpr double kTop = double((1u << 24u) - 1u);
    return double(Next() >> 8u) / kTop;
}

}  // namespace hh
