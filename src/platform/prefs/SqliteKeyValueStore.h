#pragma once
// The game's save file: a KeyValueStore in one SQLite database.
//
// Every write outside a transaction, and every outermost transaction, is stored as one
// committed SQLite transaction (WAL journal, full sync), so a crash or a killed process never
// loses a write that returned and never keeps half of a group. All values are also held in
// memory, so reads never touch the disk.
//
// Opening never fails and never throws:
//  - a file that is not a database, is damaged, or is another program's database (any table,
//    index, trigger or view the game does not make, or a prefs table declared another way)
//    is moved aside, untouched, to "<file>.corrupt-<n>" (the first n not yet taken, so
//    earlier copies are kept), one error line is logged and the store starts empty; nothing
//    is ever written into such a file;
//  - the file is locked (SaveFileLock) for the life of the store; when another copy of the
//    game holds it, or the file cannot be written (a read-only folder, a full disk), its
//    progress is read without writing and the store keeps playing in memory on top of it
//    (IsPersistent() is false), with one line saying so; a file that could not be written is
//    tried again at every later write, and once it works the whole progress is saved in it
//    (one line);
//  - a location that cannot be used at all (a folder, a named pipe or a device where the
//    file should be) logs one error line, and the store starts empty in memory;
//  - a row whose value does not fit its kind is read when it can be (a whole number stored as
//    a float or as numeric text) and otherwise skipped; either way one line names its key and
//    the row itself is not changed.
// A write that fails later is logged (once until writes work again) and kept in memory; the
// keys not yet stored are stored together with the next write that works, so the file always
// holds the progress as it stood at some moment of play. A save file (or its folder) deleted
// or replaced while the game runs is noticed at the next write, said in one line, and the
// whole progress is written back at its path. Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh {

class SaveDatabase;
class SaveFileLock;

class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens or creates the database at path, creating missing parent folders.
    explicit SqliteKeyValueStore(std::filesystem::path path);
    // Makes a last attempt to store what earlier failed writes left in memory.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> Rows() const override { return values_.Rows(); }
    // Stores what earlier failed writes left in memory, then copies the journal into the
    // main file (a checkpoint; committed writes are safe without it).
    void Flush() override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    // False when the store fell back to memory because the file could not be used.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

private:
    // Changes held in memory that the file does not have yet.
    struct Unstored {
        std::set<std::string> keys;  // written or deleted
        bool all = false;            // DeleteAll: every row goes first
    };

    void Open();
    bool LoadReadOnly(const std::string& reason);
    void MoveAsideAndReopen(const std::string& reason);
    bool Reconnect(std::string& error);
    void ReportRows(const std::vector<std::string>& notes) const;
    void Changed(std::string_view key);
    void Store();
    bool OpenAgain();
    void MarkAllUnstored();
    bool WriteBackIfMoved();
    void ReportWrite(bool ok);

    std::filesystem::path path_;
    // Declared before the database: the lock goes only after the connection has closed.
    std::unique_ptr<SaveFileLock> lock_;
    std::unique_ptr<SaveDatabase> db_;
    MemoryKeyValueStore values_;
    Unstored unstored_;
    int depth_ = 0;                           // open transactions
    std::optional<Unstored> unstoredBefore_;  // unstored_ when the outermost one began
    bool writeFailing_ = false;
    bool retryOpen_ = false;  // the file is ours but could not be written when opened
};

}  // namespace hh
