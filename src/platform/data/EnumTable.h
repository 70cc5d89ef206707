#pragma once
// Member names of enumerations that appear in scene data. Scene files name enum members
// ("Hide"), never their numbers. Declare the names once, next to the enum, at namespace
// scope in the enum's own namespace (the loader finds them by argument-dependent lookup):
//
//   HH_ENUM_NAMES(HideStage, {{HideStage::RandomChoose, "RandomChoose"},
//                             {HideStage::Hide, "Hide"}});

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/TypeName.h"

namespace hh {

// The names of one enum type, with values widened to long long.
struct EnumTable {
    std::string typeName;
    std::vector<std::pair<long long, std::string>> members;

    // Null when the value has no name.
    const std::string* NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;
    // "A, B, C", for error messages.
    std::string MemberList() const;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    HhEnumNames(e);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table = [] {
        EnumTable t;
        t.typeName = TypeName<E>();
        for (const auto& [value, name] : HhEnumNames(E{}))
            t.members.emplace_back(static_cast<long long>(value), name);
        return t;
    }();
    return table;
}

}  // namespace hh

#define HH_ENUM_NAMES(E, ...)                                                              \
    [[maybe_unused]] inline const std::vector<std::pair<E, const char*>>& HhEnumNames(E) { \
        static const std::vector<std::pair<E, const char*>> names __VA_ARGS__;             \
        return names;                                                                      \
    }                                                                                      \
    static_assert(true)
