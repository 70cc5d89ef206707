#pragma once
// The SQLite side of the save file (SqliteKeyValueStore): opening and checking a database,
// reading its rows, and writing groups of keys as one transaction.
//
// The database holds one table, prefs(key, kind, value), made by the game's own CREATE
// statement and nothing else: a file with any other table, index, trigger or view, or a prefs
// table declared any other way (a column more, a missing primary key, a CHECK, a collation),
// is another program's and Open reports it Unreadable without writing anything into it.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/MemoryKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hh {

class SaveDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };
    enum class Status {
        Ok,
        Unreadable,   // damaged, not a database, or another program's: move it aside
        Unavailable,  // cannot be opened or written here: leave it alone
    };
    struct OpenResult {
        std::unique_ptr<SaveDatabase> db;
        MemoryKeyValueStore values;
        std::vector<std::string> notes;  // rows that could not be read as they are
        Status status = Status::Ok;
        std::string error;
    };

    // Opens, checks and reads the file; with ReadWrite it also sets up the journal and
    // creates the table when the file is new.
    static OpenResult Open(const std::filesystem::path& path, Access access);
    ~SaveDatabase();

    // One transaction: every row deleted first when clearFirst, then each key of keys
    // written with its value in values, or deleted when values has none. All or nothing.
    bool Write(const MemoryKeyValueStore& values, const std::set<std::string>& keys,
               bool clearFirst);
    // True when the file this connection writes is no longer at its path (deleted, its
    // folder deleted, or replaced by another file).
    bool HasMoved() const;
    // Copies the journal into the main file; committed writes are safe without it.
    void Checkpoint();
    std::string LastError() const;

    // The statement the game creates its table with.
    static const char* const kCreateTable;

private:
    struct CloseConnection {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    int Connect(const std::string& path, int flags);
    int ConnectImmutable(const std::filesystem::path& path);
    int CheckOurs(bool& hasTable, std::string& foreign);
    int PrepareFile();
    int QuickCheck(std::string& verdict);
    int Load(MemoryKeyValueStore& values, std::vector<std::string>& notes);
    int PrepareWrites();
    bool WriteRows(const MemoryKeyValueStore& values, const std::set<std::string>& keys,
                   bool clearFirst);
    int Exec(const char* sql);
    std::string Error(int rc) const;
    Statement Prepare(const char* sql);

    // Statements are declared after the connection so they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseConnection> conn_;
    Statement put_;
    Statement remove_;
    Statement removeAll_;
    std::string failure_;  // why the last Write failed (a rollback clears SQLite's own)
};

}  // namespace hh
