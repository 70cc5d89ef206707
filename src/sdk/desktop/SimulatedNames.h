#pragma once
// The simulated publisher's settings by name (the --ads words): one table of value and name
// per enumeration, read both ways.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace hh::Varno {

template <class E, std::size_t N>
using SimulatedNames = std::array<std::pair<E, std::string_view>, N>;

// The name of value; the first row's when the table has none.
template <class E, std::size_t N>
std::string_view NameIn(const SimulatedNames<E, N>& names, E value) {
    for (const auto& [each, name] : names) {
        if (each == value)
            return name;
    }
    return names.front().second;
}

template <class E, std::size_t N>
std::optional<E> ValueIn(const SimulatedNames<E, N>& names, std::string_view name) {
    for (const auto& [value, text] : names) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

}  // namespace hh::Varno
