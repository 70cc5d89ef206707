/*
 * Turns a VRNValue into text by picking the overload for the type it currently holds.
 */
#include "sdk/config/VRNValue.h"

#include <charconv>

namespace hh::Varno {
namespace {

template <class F>
std::string ShortestText(F number) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    // to_chars writes no terminating zero, so the text ends at result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string VRNValueText(const VRNValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // Formatted as a float, not widened first: 0.1f gives 0.1, whereas the same value as a
        // double would give 0.10000000149011612.
        std::string operator()(float f) const { return ShortestText(f); }
        std::string operator()(double d) const { return ShortestText(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace hh::Varno
