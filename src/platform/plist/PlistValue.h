#pragma once
// One value of a property list: text, a 64-bit integer, a real (kept as a double here), a flag,
// a date, raw bytes, an array or a dictionary. Dictionaries keep their keys in file order.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hh {

// A date as the list writes it, in UTC: "2024-05-01T12:00:00Z".
struct PlistDate {
    std::string iso8601;
    bool operator==(const PlistDate&) const = default;
};

// The bytes of a <data> element, already decoded from base64.
struct PlistData {
    std::string bytes;
    bool operator==(const PlistData&) const = default;
};

struct PlistEntry;

struct PlistValue {
    using Array = std::vector<PlistValue>;
    // A std::pair of an incomplete PlistValue does not compile with clang's library checks.
    using Dict = std::vector<PlistEntry>;
    using Variant =
        std::variant<std::string, int64_t, double, bool, PlistDate, PlistData, Array, Dict>;

    Variant value;

    bool operator==(const PlistValue&) const = default;

    // The element name of the value's kind: "string", "integer", "real", "true" / "false",
    // "date", "data", "array" or "dict".
    const char* KindName() const;
    // The value of key in a dictionary, or nullptr (also for values that are no dictionary).
    const PlistValue* Find(std::string_view key) const;
};

// One key of a dictionary and its value, named like the std::pair it stands for.
struct PlistEntry {
    std::string first;
    PlistValue second;

    PlistEntry() = default;
    PlistEntry(std::string key, PlistValue value)
        : first(std::move(key)), second(std::move(value)) {}
    bool operator==(const PlistEntry&) const = default;
};

}  // namespace hh
