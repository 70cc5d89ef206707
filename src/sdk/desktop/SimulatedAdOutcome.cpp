/*
 * Converts simulated advertisement outcomes to names and back. Both directions read the single
 * table kNames, so a new outcome needs a row there and a larger count in its type.
 */
#include "sdk/desktop/SimulatedAdOutcome.h"

#include "sdk/desktop/SimulatedNames.h"

namespace hh::Varno {
namespace {

constexpr SimulatedNames<SimulatedAdOutcome, 3> kNames = {{
    {SimulatedAdOutcome::Earned, "earned"},
    {SimulatedAdOutcome::Closed, "closed"},
    {SimulatedAdOutcome::Unavailable, "unavailable"},
}};

}  // namespace

std::string_view SimulatedAdOutcomeName(SimulatedAdOutcome outcome) {
    return NameIn(kNames, outcome);
}

std::optional<SimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view name) {
    return ValueIn(kNames, name);
}

}  // namespace hh::Varno
