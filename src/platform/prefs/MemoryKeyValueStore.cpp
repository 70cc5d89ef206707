#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh {

std::optional<PrefValue> MemoryKeyValueStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void MemoryKeyValueStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

bool MemoryKeyValueStore::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryKeyValueStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end())
        values_.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
}

}  // namespace hh
