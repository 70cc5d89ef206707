#pragma once
// The game's save file: a KeyValueStore in one SQLite database.
//
// Every write is its own committed transaction (WAL journal, full sync), so a crash or a
// killed process never loses a write that returned. All values are also held in memory, so
// reads never touch the disk.
//
// Opening never fails and never throws:
//  - a file that is not a database, is damaged, or holds another program's tables is moved
//    aside to "<file>.corrupt-<n>" (the first n not yet taken, so earlier copies are kept),
//    one error line is logged and the store starts empty;
//  - a location that cannot be created or written logs one error line, and the store keeps
//    its values in memory only (IsPersistent() is false).
// A write that fails later is logged (once until writes work again) and kept in memory.
// Main thread only.

#include <filesystem>
#include <memory>

#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh {

class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens or creates the database at path, creating missing parent folders.
    explicit SqliteKeyValueStore(std::filesystem::path path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    // Copies the journal into the main file (a checkpoint); committed writes are safe without it.
    void Flush() override;

    // False when the store fell back to memory because the file could not be used.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

private:
    class Database;

    void Open();
    void MoveAsideAndReopen(const std::string& reason);
    void ReportWrite(bool ok, std::string_view key);

    std::filesystem::path path_;
    std::unique_ptr<Database> db_;
    MemoryKeyValueStore values_;
    bool writeFailing_ = false;
};

}  // namespace hh
