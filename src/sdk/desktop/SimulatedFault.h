#pragma once
// How the simulated publisher misbehaves with advertisements, the way real ad SDKs do. The
// Java test double of the SDK knows the same faults by the same names (setFault).

#include <optional>
#include <string_view>

namespace hh::Varno {

enum class SimulatedFault {
    None,
    // Both answers for one request: rewarded, the reward and then "could not be shown";
    // interstitials, closed and then show failed. "both-fail-first" sends them the other way.
    Both,
    BothFailFirst,
    // The two answers of Both at the same moment, from two threads.
    TwoThreads,
    // No answer at all.
    Never,
    // The show call itself throws.
    Throws,
};

// "none", "both", "both-fail-first", "two-threads", "never", "throws".
std::string_view SimulatedFaultName(SimulatedFault fault);
std::optional<SimulatedFault> ParseSimulatedFault(std::string_view name);

}  // namespace hh::Varno
