#include "platform/random/Pcg32.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

// The published first outputs of PCG32 for seed 42, stream 54: the generator is the real one,
// so saved seeds give the same rounds on every build.
TEST(Pcg32Test, MatchesTheReferenceSequence) {
    Pcg32 rng(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t want : expected)
        EXPECT_EQ(rng.Next(), want);
}

// Bounds just above a power of two make the rejection step run often.
TEST(Pcg32Test, BelowStaysUnderTheBound) {
    Pcg32 rng(7);
    const uint32_t bounds[] = {1, 2, 3, 1000, 0x80000001u, 0xFFFFFFFFu};
    for (uint32_t bound : bounds) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT(rng.Below(bound), bound) << bound;
    }
    EXPECT_EQ(rng.Below(0), 0u);
}

}  // namespace
}  // namespace hh
