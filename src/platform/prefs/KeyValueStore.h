#pragma once
// A persistent (or not) map from text keys to int, float or string values: the storage behind
// PlayerPrefs. Keys are any byte string, including the empty one.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
    // Every key and its value, in key order (what a session recording keeps of a save).
    virtual std::vector<std::pair<std::string, PrefValue>> Rows() const { return {}; }
    // Pushes everything written so far to storage. Stores that commit every write at once
    // need not do anything here.
    virtual void Flush() {}

    // Writes that belong together (gold taken and the item stored): everything written from
    // BeginTransaction to the matching CommitTransaction reaches storage as one change, so a
    // crash or a failed write leaves storage as it was before the group or after it, never in
    // between. Reads inside the group see its writes. Groups nest; only the outermost commit
    // writes. RollbackTransaction ends a group and puts every value back as it was when the
    // outermost group began (nothing of it was stored). Use PrefsTransaction, not these.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

}  // namespace hh
