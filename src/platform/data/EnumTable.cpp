/*
 * Searches an enum's member list in declaration order, from value to name and back.
 */
#include "platform/data/EnumTable.h"

namespace hh {

const std::string* EnumTable::NameOf(long long value) const {
    // When two names share a value, the one declared first is returned, while ValueOf accepts
    // both.
    for (const auto& [v, name] : members)
        if (v == value)
            return &name;
    return nullptr;
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [v, n] : members)
        if (n == name)
            return v;
    return std::nullopt;
}

std::string EnumTable::MemberList() const {
    std::string out;
    for (const auto& [v, name] : members) {
        if (!out.empty())
            out += ", ";
        out += name;
    }
    return out;
}

}  // namespace hh
