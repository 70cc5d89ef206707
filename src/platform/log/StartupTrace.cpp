/*
 * Measures time from static initialisation and prints marks while an atomic switch is on.
 */
#include "platform/log/StartupTrace.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace hh {
namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps intervals right when the system time is changed; the wall clock, read
// right after it, ties 0 ms to a unix time.
const Clock::time_point kProgramStart = Clock::now();
const std::chrono::system_clock::time_point kProgramStartWall = std::chrono::system_clock::now();
std::atomic<bool> enabled{false};

}  // namespace

void StartupTrace::Enable(bool on) {
    // Only a change from off to on prints the line.
    if (on && !enabled) {
        const double unix =
            std::chrono::duration<double>(kProgramStartWall.time_since_epoch()).count();
        std::fprintf(stderr, "startup: 0 ms is unix time %.6f s\n", unix);
    }
    enabled = on;
}

bool StartupTrace::IsEnabled() {
    return enabled;
}

void StartupTrace::Mark(std::string_view what) {
    if (!enabled)
        return;
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(stderr, "startup: %7.1f ms %.*s\n", Milliseconds(), static_cast<int>(what.size()),
                 what.data());
}

double StartupTrace::Milliseconds() {
    return std::chrono::duration<double, std::milli>(Clock::now() - kProgramStart).count();
}

}  // namespace hh
