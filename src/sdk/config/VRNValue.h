#pragma once
// A loosely typed value of the SDK layer: online-parameter defaults and configuration entries
// can be text, numbers or flags.

#include <cstdint>
#include <string>
#include <variant>

namespace hh::Varno {

using VRNValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// The text the publisher's tools expect: integers in decimal, "True" / "False", floats in their
// shortest exact form, strings unchanged.
std::string VRNValueText(const VRNValue& value);

}  // namespace hh::Varno
