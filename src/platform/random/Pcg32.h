#pragma once
// PCG32 (O'Neill's permuted congruential generator, XSH RR variant): small, fast and the same
// sequence on every compiler and standard library, which std distributions do not promise.

#include <cstdint>

namespace hh {

class Pcg32 {
public:
    // seed picks the starting point, stream one of 2^63 independent sequences.
    explicit Pcg32(uint64_t seed = 0, uint64_t stream = 0xda3e39cb94b95bdbULL);

    // The next 32 uniformly distributed bits.
    uint32_t Next();
    // Uniform in [0, bound) with no modulo bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);
    // Uniform in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    double UnitInclusive();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace hh
