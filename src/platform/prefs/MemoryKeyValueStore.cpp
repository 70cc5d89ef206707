/*
 * Holds the values in an ordered map and makes a group of writes undoable with one copy of that
 * map. The outermost begin takes the copy, writes then go straight to the live map, so reads see
 * them at once, and the end of the outermost group drops the copy.
 */
#include "platform/prefs/MemoryKeyValueStore.h"

#include "platform/log/Misuse.h"

namespace hh {

std::optional<PrefValue> MemoryKeyValueStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void MemoryKeyValueStore::Set(std::string_view key, PrefValue value) {
    // The map's comparator takes a string_view as it is, so a string is built only for a new key.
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

// The game's progress is a few dozen keys, so a copy of them is the cheapest undo record.
void MemoryKeyValueStore::BeginTransaction() {
    // Only the step from 0 to 1 copies; a nested begin just counts.
    if (depth_++ == 0)
        before_ = values_;
}

void MemoryKeyValueStore::CommitTransaction() {
    if (HH_MISUSE_IF(depth_ == 0,
                     "MemoryKeyValueStore::CommitTransaction without "
                     "BeginTransaction; nothing to commit."))
        return;
    if (--depth_ == 0)
        before_.reset();
}

void MemoryKeyValueStore::RollbackTransaction() {
    if (HH_MISUSE_IF(depth_ == 0,
                     "MemoryKeyValueStore::RollbackTransaction without "
                     "BeginTransaction; nothing to roll back."))
        return;
    // An inner rollback also goes back to the outermost copy, and keeps it while depth_ stays
    // above 0.
    if (before_)
        values_ = *before_;
    if (--depth_ == 0)
        before_.reset();
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

}  // namespace hh
