/*
 * Gives a property list value the element name of its kind and looks up dictionary keys.
 */
#include "platform/plist/PlistValue.h"

namespace hh {

const char* PlistValue::KindName() const {
    // The case numbers follow the order of the alternatives in Variant; a change there must be
    // repeated here.
    switch (value.index()) {
        case 0:
            return "string";
        case 1:
            return "integer";
        case 2:
            return "real";
        case 3:
            return std::get<bool>(value) ? "true" : "false";
        case 4:
            return "date";
        case 5:
            return "data";
        case 6:
            return "array";
        default:
            return "dict";
    }
}

const PlistValue* PlistValue::Find(std::string_view key) const {
    const Dict* dict = std::get_if<Dict>(&value);
    if (dict == nullptr)
        return nullptr;
    // Keys are in file order, not sorted, so the search is linear.
    for (const auto& [name, entry] : *dict) {
        if (name == key)
            return &entry;
    }
    return nullptr;
}

}  // namespace hh
