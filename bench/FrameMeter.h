#pragma once
// Measures frames one by one for benchmarks: wall time and the thread's CPU time, which is
// what the frame cost this thread without the time the machine gave to others meanwhile.

#include <chrono>
#include <vector>

namespace hh::bench {

class FrameMeter {
public:
    struct Frame {
        double wallSeconds = 0;
        double cpuSeconds = 0;
    };

    void Begin();
    void End();

    const std::vector<Frame>& frames() const { return frames_; }

private:
    std::chrono::steady_clock::time_point wallBegin_;
    double cpuBegin_ = 0;
    std::vector<Frame> frames_;
};

// The value below which `fraction` of the values lie (nearest rank); 0 for none.
double Percentile(std::vector<double> values, double fraction);

}  // namespace hh::bench
