/*
 * Maps simulated faults to their text names and names back to faults, both through kNames. The
 * Java test double uses the same spellings, so a renamed fault must change on both sides.
 */
#include "sdk/desktop/SimulatedFault.h"

#include "sdk/desktop/SimulatedNames.h"

namespace hh::Varno {
namespace {

constexpr SimulatedNames<SimulatedFault, 6> kNames = {{
    {SimulatedFault::None, "none"},
    {SimulatedFault::Both, "both"},
    {SimulatedFault::BothFailFirst, "both-fail-first"},
    {SimulatedFault::TwoThreads, "two-threads"},
    {SimulatedFault::Never, "never"},
    {SimulatedFault::Throws, "throws"},
}};

}  // namespace

std::string_view SimulatedFaultName(SimulatedFault fault) {
    return NameIn(kNames, fault);
}

std::optional<SimulatedFault> ParseSimulatedFault(std::string_view name) {
    return ValueIn(kNames, name);
}

}  // namespace hh::Varno
