#pragma once
// A KeyValueStore that lives only as long as the object: for tests, and the fallback when no
// save file can be used.

#include <map>
#include <optional>
#include <vector>

#include "platform/prefs/KeyValueStore.h"

namespace hh {

class MemoryKeyValueStore : public KeyValueStore {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> Rows() const override {
        return {values_.begin(), values_.end()};
    }

    // Nothing reaches storage here, so a group only has to be undoable.
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    // Number of keys held.
    size_t Size() const { return values_.size(); }
    // Every key held, in byte order.
    std::vector<std::string> Keys() const;

private:
    using Values = std::map<std::string, PrefValue, std::less<>>;

    Values values_;
    int depth_ = 0;                 // open transactions
    std::optional<Values> before_;  // the values when the outermost one began
};

}  // namespace hh
