/*
 * Begin stamps both clocks and End appends the two differences as one Frame, so the calls go in
 * pairs on one thread, since the CPU clock counts the calling thread only.
 */
#include "bench/FrameMeter.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace hh::bench {
namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void FrameMeter::Begin() {
    cpuBegin_ = ThreadCpuSeconds();
    wallBegin_ = std::chrono::steady_clock::now();
}

void FrameMeter::End() {
    Frame f;
    f.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegin_).count();
    f.cpuSeconds = ThreadCpuSeconds() - cpuBegin_;
    frames_.push_back(f);
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Ranks count from 1: five values at 0.5 give ceil(2.5) = 3, index 2. The clamp makes fraction
    // 0 the smallest value.
    auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

}  // namespace hh::bench
