#include "platform/prefs/SqliteKeyValueStore.h"

// The database holds one table, prefs(key, kind, value): kind says which PrefValue type the
// row holds, so a float is never read back as an int. The value column has no type affinity,
// so SQLite keeps each value exactly as bound. Everything is read into memory at open; writes
// go to the file first and to memory always, so the game keeps running if the disk fails.

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/log/Debug.h"

namespace hh {
namespace fs = std::filesystem;
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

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

}  // namespace

class SqliteKeyValueStore::Database {
public:
    enum class Status { Ok, Unreadable, Unavailable };
    struct OpenResult {
        std::unique_ptr<Database> db;
        MemoryKeyValueStore values;
        Status status = Status::Ok;
        std::string error;
    };

    static OpenResult Open(const fs::path& path) {
        OpenResult result;
        auto db = std::make_unique<Database>();
        std::string verdict = "ok";
        bool foreignTable = false;
        int rc = db->Setup(path, verdict);
        if (rc == SQLITE_OK && verdict != "ok") {
            result.status = Status::Unreadable;
            result.error = "integrity check: " + verdict;
            return result;
        }
        if (rc == SQLITE_OK) {
            rc = db->Load(result.values, foreignTable);
        }
        if (rc == SQLITE_OK) {
            rc = db->PrepareWrites();
        }
        if (rc != SQLITE_OK) {
            result.status =
                IsUnreadableFile(rc) || foreignTable ? Status::Unreadable : Status::Unavailable;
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
            sqlite3_bind_int(s, 2, kInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, kFloat);
            sqlite3_bind_double(s, 3, *f);  // NaN is stored as NULL; Load turns it back
        } else {
            sqlite3_bind_int(s, 2, kString);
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
    int Connect(const fs::path& path) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        conn_.reset(raw);  // a failed open still hands back a handle to close
        if (rc == SQLITE_OK)
            sqlite3_busy_timeout(raw, 2000);
        return rc;
    }

    // Opens the file and gets it ready; verdict is the integrity check's answer ("ok").
    int Setup(const fs::path& path, std::string& verdict) {
        int rc = Connect(path);
        const char* steps[] = {
            "PRAGMA journal_mode=WAL",
            "PRAGMA synchronous=FULL",
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, value)",
        };
        for (const char* sql : steps) {
            if (rc == SQLITE_OK)
                rc = Exec(sql);
        }
        return rc == SQLITE_OK ? QuickCheck(verdict) : rc;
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

    int Load(MemoryKeyValueStore& values, bool& foreignTable) {
        Statement select = Prepare("SELECT key, kind, value FROM prefs");
        // Our table name with other columns: another program's database, not our save.
        if (!select) {
            int rc = sqlite3_errcode(conn_.get());
            foreignTable = (rc == SQLITE_ERROR);
            return rc;
        }
        int rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = select.get();
            std::string key = ColumnText(s, 0);
            switch (sqlite3_column_int(s, 1)) {
                case kInt:
                    values.Set(key, ClampedInt(sqlite3_column_int64(s, 2)));
                    break;
                case kFloat:
                    values.Set(key, ColumnFloat(s, 2));
                    break;
                case kString:
                    values.Set(key, ColumnText(s, 2));
                    break;
                default:
                    break;  // a kind from a newer game: leave the row as it is
            }
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    static int ClampedInt(sqlite3_int64 v) {
        return static_cast<int>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    }

    static float ColumnFloat(sqlite3_stmt* s, int column) {
        if (sqlite3_column_type(s, column) == SQLITE_NULL)
            return std::nanf("");
        return static_cast<float>(sqlite3_column_double(s, column));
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

namespace {

// "<file>.corrupt-<n>" for the first n where neither it nor its journal files exist.
fs::path FreeAsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        bool taken = fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec) ||
                     fs::exists(aside.string() + "-shm", ec);
        if (!taken)
            return aside;
    }
}

// Moves the file and its journal files; a stale journal left behind would be replayed
// into the fresh database.
bool MoveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    fs::rename(file, aside, ec);
    if (ec)
        return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (!fs::exists(companion, ec))
            continue;
        fs::rename(companion, aside.string() + suffix, ec);
        if (ec)
            return false;
    }
    return true;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path path) : path_(std::move(path)) {
    Open();
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

void SqliteKeyValueStore::Open() {
    const std::string memoryOnly = "; progress is kept in memory only this session";
    std::error_code ec;
    if (path_.has_parent_path())
        fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        Debug::LogError("Cannot create the folder of save file " + Quoted(path_) + " (" +
                        ec.message() + ")" + memoryOnly);
        return;
    }
    Database::OpenResult opened = Database::Open(path_);
    switch (opened.status) {
        case Database::Status::Ok:
            db_ = std::move(opened.db);
            values_ = std::move(opened.values);
            return;
        case Database::Status::Unreadable:
            MoveAsideAndReopen(opened.error);
            return;
        case Database::Status::Unavailable:
            Debug::LogError("Cannot use save file " + Quoted(path_) + " (" + opened.error + ")" +
                            memoryOnly);
            return;
    }
}

void SqliteKeyValueStore::MoveAsideAndReopen(const std::string& reason) {
    const std::string head =
        "Save file " + Quoted(path_) + " is not a readable save (" + reason + ")";
    fs::path aside = FreeAsideName(path_);
    std::error_code ec;
    if (!MoveAside(path_, aside, ec)) {
        Debug::LogError(head + " and could not be moved aside (" + ec.message() +
                        "); progress is kept in memory only this session");
        return;
    }
    Database::OpenResult fresh = Database::Open(path_);
    if (fresh.status != Database::Status::Ok) {
        Debug::LogError(head + "; moved it to " + Quoted(aside) +
                        ", but a new save could not be created (" + fresh.error +
                        "); progress is kept in memory only this session");
        return;
    }
    db_ = std::move(fresh.db);
    Debug::LogError(head + "; moved it to " + Quoted(aside) + " and started with empty progress");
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
