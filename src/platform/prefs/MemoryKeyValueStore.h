#pragma once
// A KeyValueStore that lives only as long as the object: for tests, and the fallback when no
// save file can be used.

#include <map>

#include "platform/prefs/KeyValueStore.h"

namespace hh {

class MemoryKeyValueStore : public KeyValueStore {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

    // Number of keys held.
    size_t Size() const { return values_.size(); }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace hh
