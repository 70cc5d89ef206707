#pragma once
// The game's one source of randomness. Seed it with InitState and the same calls give the same
// numbers on every machine (tests and the bot rely on that). Before any InitState call it runs
// as if InitState(0) had been called. Main thread only.

namespace hh {

class Random {
public:
    // Restarts the sequence; the same seed always gives the same sequence.
    static void InitState(int seed);

    // An int in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // A float between min and maxInclusive, both included (also when maxInclusive < min).
    static float Range(float min, float maxInclusive);
    // A float in [0, 1], both included.
    static float value();
};

}  // namespace hh
