#pragma once
// A persistent (or not) map from text keys to int, float or string values: the storage behind
// PlayerPrefs. Keys are any byte string, including the empty one.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hh {

// One stored value; the alternative held is the type it was written with.
using PrefValue = std::variant<int, float, std::string>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The value under key, or none when the key was never written (or was deleted).
    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    // Writes key = value, replacing any earlier value of any type.
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    // Deleting a missing key does nothing.
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Pushes everything written so far to storage. Stores that commit every write at once
    // need not do anything here.
    virtual void Flush() {}
};

}  // namespace hh
