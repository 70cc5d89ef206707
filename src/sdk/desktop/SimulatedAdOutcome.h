#pragma once
// How the simulated publisher ends rewarded advertisements (the app's --ads flag).

#include <optional>
#include <string_view>

namespace hh::Varno {

enum class SimulatedAdOutcome {
    Earned,       // watched to the end: the reward is earned
    Closed,       // closed early: no reward
    Unavailable,  // no advertisement to show: the show fails
};

// "earned", "closed", "unavailable".
std::string_view SimulatedAdOutcomeName(SimulatedAdOutcome outcome);
std::optional<SimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view name);

}  // namespace hh::Varno
