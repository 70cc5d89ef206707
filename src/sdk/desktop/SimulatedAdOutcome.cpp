#include "sdk/desktop/SimulatedAdOutcome.h"

#include <array>
#include <utility>

namespace hh::Varno {
namespace {

constexpr std::array<std::pair<SimulatedAdOutcome, std::string_view>, 3> kNames = {{
    {SimulatedAdOutcome::Earned, "earned"},
    {SimulatedAdOutcome::Closed, "closed"},
    {SimulatedAdOutcome::Unavailable, "unavailable"},
}};

}  // namespace

std::string_view SimulatedAdOutcomeName(SimulatedAdOutcome outcome) {
    for (const auto& [value, name] : kNames) {
        if (value == outcome)
            return name;
    }
    return "earned";
}

std::optional<SimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

}  // namespace hh::Varno
