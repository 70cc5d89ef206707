#include "platform/prefs/SqliteKeyValueStore.h"

// The database holds one table, prefs(key, kind, value): kind says which PrefValue type the
// row holds, so a float is never read back as an int. The value column has no type affinity,
// so SQLite keeps each value exactly as bound. Everything is read into memory at open; writes
// go to the file first and to memory always, so the game keeps running if the disk fails.

#include <sqlite3.h>

#include <cctype>
#include <system_error>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/prefs/SaveFileAside.h"
#include "platform/prefs/SaveFileLock.h"
#include "platform/prefs/SavedRow.h"

namespace hh {
namespace fs = std::filesystem;
namespace {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLite reads a null pointer as SQL NULL, and an empty string_view may carry one.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text)
        return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Damaged or foreign files are moved aside; any other failure leaves the file alone.
bool IsUnreadableFile(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

constexpr const char* kMemoryOnly = "; progress is kept in memory only this session";

}  // namespace

class SqliteKeyValueStore::Database {
public:
    enum class Access { ReadWrite, ReadOnly };
    enum class Status { Ok, Unreadable, Unavailable };
    struct OpenResult {
        std::unique_ptr<Database> db;
        MemoryKeyValueStore values;
        std::vector<std::string> notes;  // rows that could not be read as they are
        Status status = Status::Ok;
        std::string error;
    };

    static OpenResult Open(const fs::path& path, Access access) {
        OpenResult result;
        auto db = std::make_unique<Database>();
        bool readOnly = access == Access::ReadOnly;
        bool hasTable = false;
        std::string foreign;
        int rc = readOnly ? db->Connect(path, SQLITE_OPEN_READONLY)
                          : db->Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK)
            rc = db->CheckOurs(hasTable, foreign);
        // A journal that cannot be set up in a read-only folder: read the file as it stands.
        if (readOnly && rc != SQLITE_OK && !IsUnreadableFile(rc)) {
            rc = db->ConnectImmutable(path);
            if (rc == SQLITE_OK)
                rc = db->CheckOurs(hasTable, foreign);
        }
        if (rc == SQLITE_OK && !foreign.empty()) {
            result.status = Status::Unreadable;
            result.error = foreign;
            return result;
        }
        if (rc == SQLITE_OK && !readOnly) {
            rc = db->PrepareFile();
            hasTable = true;
        }
        std::string verdict = "ok";
        if (rc == SQLITE_OK)
            rc = db->QuickCheck(verdict);
        if (rc == SQLITE_OK && verdict != "ok") {
            result.status = Status::Unreadable;
            result.error = "integrity check: " + verdict;
            return result;
        }
        if (rc == SQLITE_OK && hasTable)
            rc = db->Load(result.values, result.notes);
        if (rc == SQLITE_OK && !readOnly)
            rc = db->PrepareWrites();
        if (rc != SQLITE_OK) {
            result.status = IsUnreadableFile(rc) ? Status::Unreadable : Status::Unavailable;
            result.error = db->Error(rc);
            return result;
        }
        result.db = std::move(db);
        return result;
    }

    bool Put(std::string_view key, const PrefValue& value) {
        sqlite3_stmt* s = put_.get();
        BindText(s, 1, key);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, SavedRow::kInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, SavedRow::kFloat);
            sqlite3_bind_double(s, 3, *f);  // NaN is stored as NULL; Load turns it back
        } else {
            sqlite3_bind_int(s, 2, SavedRow::kString);
            BindText(s, 3, std::get<std::string>(value));
        }
        return Run(s);
    }

    bool Remove(std::string_view key) {
        BindText(remove_.get(), 1, key);
        return Run(remove_.get());
    }

    bool RemoveAll() { return Run(removeAll_.get()); }

    void Checkpoint() {
        sqlite3_wal_checkpoint_v2(conn_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
    }

    std::string LastError() const { return sqlite3_errmsg(conn_.get()); }

private:
    int Connect(const fs::path& path, int flags) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
        conn_.reset(raw);  // a failed open still hands back a handle to close
        if (rc == SQLITE_OK)
            sqlite3_busy_timeout(raw, 2000);
        return rc;
    }

    // Reads the file with no journal and no locks; only for a file nobody can write.
    int ConnectImmutable(const fs::path& path) {
        std::string uri = "file:";
        for (unsigned char c : path.string()) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
                uri += static_cast<char>(c);
            } else {
                uri += '%';
                uri += kHex[c >> 4];
                uri += kHex[c & 0xF];
            }
        }
        uri += "?immutable=1";
        return Connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    // Another program's database is never written to, not even the journal setting: its
    // tables are named in foreign. hasTable: our prefs table is there.
    int CheckOurs(bool& hasTable, std::string& foreign) {
        Statement tables = Prepare(
            "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (!tables)
            return sqlite3_errcode(conn_.get());
        std::string others;
        int rc;
        while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
            std::string name = ColumnText(tables.get(), 0);
            if (name == "prefs")
                hasTable = true;
            else
                others += (others.empty() ? "" : ", ") + name;
        }
        if (rc != SQLITE_DONE)
            return rc;
        if (!others.empty())
            foreign = "it holds another program's tables: " + others;
        else if (hasTable && !Prepare("SELECT key, kind, value FROM prefs LIMIT 0"))
            foreign = "its prefs table has another program's columns";
        return SQLITE_OK;
    }

    // Journal, sync mode and our table; the only writes made before the file is trusted.
    int PrepareFile() {
        const char* steps[] = {
            "PRAGMA journal_mode=WAL",
            "PRAGMA synchronous=FULL",
            ("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
             "NULL, value)"),
        };
        int rc = SQLITE_OK;
        for (const char* sql : steps) {
            if (rc == SQLITE_OK)
                rc = Exec(sql);
        }
        return rc;
    }

    int Exec(const char* sql) { return sqlite3_exec(conn_.get(), sql, nullptr, nullptr, nullptr); }

    std::string Error(int rc) const {
        return conn_ ? LastError() : std::string(sqlite3_errstr(rc));
    }

    // A file with a valid header can still hold broken pages; find them before trusting it.
    int QuickCheck(std::string& verdict) {
        Statement check = Prepare("PRAGMA quick_check(1)");
        if (!check)
            return sqlite3_errcode(conn_.get());
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW)
            return rc;
        verdict = ColumnText(check.get(), 0);
        return SQLITE_OK;
    }

    int Load(MemoryKeyValueStore& values, std::vector<std::string>& notes) {
        Statement select = Prepare("SELECT key, kind, value FROM prefs");
        if (!select)
            return sqlite3_errcode(conn_.get());
        int rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = ColumnText(select.get(), 0);
            std::string problem;
            std::optional<PrefValue> value = SavedRow::Read(select.get(), problem);
            if (value)
                values.Set(key, std::move(*value));
            if (!problem.empty())
                notes.push_back("'" + key + "' " + problem);
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int PrepareWrites() {
        put_ = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        removeAll_ = Prepare("DELETE FROM prefs");
        return put_ && remove_ && removeAll_ ? SQLITE_OK : sqlite3_errcode(conn_.get());
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(conn_.get(), sql, -1, &raw, nullptr);
        return Statement(raw);
    }

    // Runs a write statement outside any transaction, so it is committed when it returns.
    static bool Run(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    }

    // Statements are declared after the connection so they are finalized before it closes.
    Connection conn_;
    Statement put_;
    Statement remove_;
    Statement removeAll_;
};

SqliteKeyValueStore::SqliteKeyValueStore(fs::path path) : path_(std::move(path)) {
    Open();
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

void SqliteKeyValueStore::Open() {
    std::error_code ec;
    if (path_.has_parent_path())
        fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        Debug::LogError("Cannot create the folder of save file " + Quoted(path_) + " (" +
                        ec.message() + ")" + kMemoryOnly);
        return;
    }
    lock_ = std::make_unique<SaveFileLock>(path_);
    if (lock_->state() == SaveFileLock::State::InUse) {
        LoadReadOnly("is in use by another running copy of the game");
        return;
    }
    Database::OpenResult opened = Database::Open(path_, Database::Access::ReadWrite);
    switch (opened.status) {
        case Database::Status::Ok:
            db_ = std::move(opened.db);
            values_ = std::move(opened.values);
            ReportRows(opened.notes);
            return;
        case Database::Status::Unreadable:
            MoveAsideAndReopen(opened.error);
            return;
        case Database::Status::Unavailable:
            LoadReadOnly("cannot be written (" + opened.error + ")");
            return;
    }
}

// The progress in the file is still the player's: read it, and play on in memory.
void SqliteKeyValueStore::LoadReadOnly(const std::string& reason) {
    Database::OpenResult opened = Database::Open(path_, Database::Access::ReadOnly);
    if (opened.status != Database::Status::Ok) {
        Debug::LogError("Cannot use save file " + Quoted(path_) + " (" + reason +
                        "; reading it: " + opened.error + ")" + kMemoryOnly);
        return;
    }
    values_ = std::move(opened.values);
    ReportRows(opened.notes);
    Debug::LogError("Save file " + Quoted(path_) + " " + reason +
                    "; its progress was loaded read-only and this session's changes are kept in "
                    "memory only");
}

void SqliteKeyValueStore::MoveAsideAndReopen(const std::string& reason) {
    const std::string head =
        "Save file " + Quoted(path_) + " is not a readable save (" + reason + ")";
    fs::path aside = SaveFileAside::FreeName(path_);
    std::error_code ec;
    if (!SaveFileAside::Move(path_, aside, ec)) {
        Debug::LogError(head + " and could not be moved aside (" + ec.message() + ")" +
                        kMemoryOnly);
        return;
    }
    lock_.reset();  // it locked the file that was moved
    lock_ = std::make_unique<SaveFileLock>(path_);
    Database::OpenResult fresh = Database::Open(path_, Database::Access::ReadWrite);
    if (fresh.status != Database::Status::Ok) {
        Debug::LogError(head + "; moved it to " + Quoted(aside) +
                        ", but a new save could not be created (" + fresh.error + ")" +
                        kMemoryOnly);
        return;
    }
    db_ = std::move(fresh.db);
    Debug::LogError(head + "; moved it to " + Quoted(aside) + " and started with empty progress");
}

// One line per row that was not read as it stands; the rows themselves are left alone.
void SqliteKeyValueStore::ReportRows(const std::vector<std::string>& notes) const {
    for (const std::string& note : notes)
        Debug::LogError("Save file " + Quoted(path_) + ": " + note);
}

std::optional<PrefValue> SqliteKeyValueStore::Get(std::string_view key) const {
    return values_.Get(key);
}

bool SqliteKeyValueStore::Has(std::string_view key) const {
    return values_.Has(key);
}

void SqliteKeyValueStore::Set(std::string_view key, PrefValue value) {
    if (db_)
        ReportWrite(db_->Put(key, value), key);
    values_.Set(key, std::move(value));
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    if (db_)
        ReportWrite(db_->Remove(key), key);
    values_.Delete(key);
}

void SqliteKeyValueStore::DeleteAll() {
    if (db_)
        ReportWrite(db_->RemoveAll(), "(all keys)");
    values_.DeleteAll();
}

void SqliteKeyValueStore::Flush() {
    if (db_)
        db_->Checkpoint();
}

// One line when writes start failing (a full disk would otherwise log every frame).
void SqliteKeyValueStore::ReportWrite(bool ok, std::string_view key) {
    if (!ok && !writeFailing_) {
        Debug::LogError("Could not save '" + std::string(key) + "' to " + Quoted(path_) + " (" +
                        db_->LastError() + "); the change is kept for this session only");
    }
    writeFailing_ = !ok;
}

}  // namespace hh
