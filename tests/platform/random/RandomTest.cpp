/*
 * Checks the seeded random source through its static calls: integer and float Range, and value.
 * The generator state is shared by the whole process, so tests that depend on the drawn numbers
 * call InitState first, and a fixed seed makes them repeat exactly. Bounds, spread and evenness
 * are judged over thousands of draws. Integer ranges leave out their upper bound, while float
 * ranges may return either bound.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

namespace hh {
namespace {

// A mix of every kind of draw, so any call that ignores the seed shows up.
std::vector<double> Draws(int seed) {
    Random::InitState(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-2.f, 2.f));
        out.push_back(Random::value());
    }
    return out;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    EXPECT_EQ(Draws(123), Draws(123));
    EXPECT_EQ(Draws(-1), Draws(-1));
    EXPECT_NE(Draws(123), Draws(124));
    EXPECT_NE(Draws(-1), Draws(0));
}

struct IntCase {
    int min, max;
};

TEST(RandomTest, IntRangeStaysInsideAndReachesBothEnds) {
    const IntCase cases[] = {{0, 10}, {-5, 5}, {7, 8}, {-1000000, 1000000}};
    Random::InitState(1);
    for (const IntCase& c : cases) {
        // Both start just outside what a draw can give, so the first draw replaces them.
        int lowest = c.max, highest = c.min - 1;
        for (int i = 0; i < 20000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // The two-million-wide range is left out because 20000 draws would usually miss its ends.
        if (c.max - c.min <= 10) {  // small ranges: every value shows up
            EXPECT_EQ(lowest, c.min);
            EXPECT_EQ(highest, c.max - 1);
        }
    }
}

// The width of this range is 4294967295, which does not fit in an int, so Range cannot work it out
// in signed arithmetic.
TEST(RandomTest, IntRangeCoversTheWholeIntSpan) {
    Random::InitState(2);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
              std::numeric_limits<int>::max());
}

// Each face of a die comes up about equally often: catches a skewed or shifted mapping.
TEST(RandomTest, IntRangeIsEven) {
    Random::InitState(3);
    std::map<int, int> counts;
    for (int i = 0; i < 60000; ++i)
        ++counts[Random::Range(1, 7)];
    // Six keys mean that neither 0 nor 7 came up beside the six faces.
    ASSERT_EQ(counts.size(), 6u);
    for (auto [face, count] : counts) {
        // 60000 draws over 6 faces give 10000 each with a standard deviation near 91, so 500
        // leaves room for chance but not for bias.
        EXPECT_NEAR(count, 10000, 500) << "face " << face;
    }
}

struct FloatCase {
    float min, max;
};

TEST(RandomTest, FloatRangeStaysInsideBothBounds) {
    // Reversed bounds are valid for floats, and equal bounds must give exactly that number.
    const FloatCase cases[] = {{0.f, 1.f}, {-3.f, 2.f}, {5.f, 1.f}, {1e-7f, 2e-7f}, {50.f, 50.f}};
    Random::InitState(4);
    for (const FloatCase& c : cases) {
        float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        float lowest = high, highest = low;
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Draws spread over the range instead of bunching at one end.
        EXPECT_LE(lowest, low + (high - low) * 0.01f);
        EXPECT_GE(highest, high - (high - low) * 0.01f);
    }
}

TEST(RandomTest, ValueIsInTheUnitInterval) {
    Random::InitState(5);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
    }
    // The mean of 20000 even draws has a standard deviation near 0.002, so 0.01 is about five of
    // them.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

}  // namespace
}  // namespace hh
