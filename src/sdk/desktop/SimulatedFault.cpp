#include "sdk/desktop/SimulatedFault.h"

#include <array>
#include <utility>

namespace hh::Varno {
namespace {

constexpr std::array<std::pair<SimulatedFault, std::string_view>, 6> kNames = {{
    {SimulatedFault::None, "none"},
    {SimulatedFault::Both, "both"},
    {SimulatedFault::BothFailFirst, "both-fail-first"},
    {SimulatedFault::TwoThreads, "two-threads"},
    {SimulatedFault::Never, "never"},
    {SimulatedFault::Throws, "throws"},
}};

}  // namespace

std::string_view SimulatedFaultName(SimulatedFault fault) {
    for (const auto& [value, name] : kNames) {
        if (value == fault)
            return name;
    }
    return "none";
}

std::optional<SimulatedFault> ParseSimulatedFault(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

}  // namespace hh::Varno
