#pragma once
// A memory store that records which keys would reach storage together: one group per write
// outside a transaction, one per outermost transaction. A change that must not be stored half
// (a purchase) shows up as one group.

#include <set>
#include <string>
#include <vector>

#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh::test {

class StoredGroups : public MemoryKeyValueStore {
public:
    using Group = std::set<std::string>;

    void Set(std::string_view key, PrefValue value) override {
        MemoryKeyValueStore::Set(key, std::move(value));
        Wrote(key);
    }
    void Delete(std::string_view key) override {
        MemoryKeyValueStore::Delete(key);
        Wrote(key);
    }
    void BeginTransaction() override {
        MemoryKeyValueStore::BeginTransaction();
        ++depth_;
    }
    void CommitTransaction() override {
        MemoryKeyValueStore::CommitTransaction();
        if (--depth_ == 0)
            Close();
    }
    void RollbackTransaction() override {
        MemoryKeyValueStore::RollbackTransaction();
        if (--depth_ == 0)
            open_.clear();
    }

    // The groups stored so far, oldest first.
    const std::vector<Group>& Groups() const { return groups_; }
    // The latest group that holds key (empty when none does).
    Group GroupOf(const std::string& key) const {
        for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
            if (group->contains(key))
                return *group;
        }
        return {};
    }
    void Clear() { groups_.clear(); }

private:
    void Wrote(std::string_view key) {
        open_.emplace(key);
        if (depth_ == 0)
            Close();
    }
    void Close() {
        if (!open_.empty())
            groups_.push_back(std::move(open_));
        open_.clear();
    }

    int depth_ = 0;
    Group open_;
    std::vector<Group> groups_;
};

}  // namespace hh::test
