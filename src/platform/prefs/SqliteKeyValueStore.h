#pragma once
// The game's save file: a KeyValueStore in one SQLite database.
//
// Every write is its own committed transaction (WAL journal, full sync), so a crash or a
// killed process never loses a write that returned. All values are also held in memory, so
// reads never touch the disk.
//
// Opening never fails and never throws:
//  - a file that is not a database, is damaged, or is another program's database (tables
//    other than ours, or a prefs table of another shape) is moved aside, untouched, to
//    "<file>.corrupt-<n>" (the first n not yet taken, so earlier copies are kept), one error
//    line is logged and the store starts empty; nothing is ever written into such a file;
//  - the file is locked (SaveFileLock) for the life of the store; when another copy of the
//    game holds it, or the file cannot be written (a read-only folder), its progress is read
//    without writing and the store keeps playing in memory on top of it (IsPersistent() is
//    false), with one line saying so;
//  - a location that cannot be used at all logs one error line, and the store starts empty in
//    memory;
//  - a row whose value does not fit its kind is read when it can be (a whole number stored as
//    a float or as numeric text) and otherwise skipped; either way one line names its key and
//    the row itself is not changed.
// A write that fails later is logged (once until writes work again) and kept in memory.
// Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh {

class SaveFileLock;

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
    void LoadReadOnly(const std::string& reason);
    void MoveAsideAndReopen(const std::string& reason);
    void ReportRows(const std::vector<std::string>& notes) const;
    void ReportWrite(bool ok, std::string_view key);

    std::filesystem::path path_;
    // Declared before the database: the lock goes only after the connection has closed.
    std::unique_ptr<SaveFileLock> lock_;
    std::unique_ptr<Database> db_;
    MemoryKeyValueStore values_;
    bool writeFailing_ = false;
};

}  // namespace hh
