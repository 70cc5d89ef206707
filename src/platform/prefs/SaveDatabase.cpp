#include "platform/prefs/SaveDatabase.h"

// The value column has no type affinity, so SQLite keeps each value exactly as bound, and the
// kind column says which PrefValue type a row holds, so a float is never read back as an int.
//
// Nothing is written into a file before it is known to be ours: the whole schema is compared
// with the game's own. A trigger can drop or change every write, an index can delete other
// keys' rows, a missing primary key collects duplicate rows, a NOT NULL column more makes
// every write fail; none of that may be used to hold the player's progress.

#include <sqlite3.h>

#include <cctype>

#include "platform/prefs/SavedRow.h"

namespace hh {
namespace fs = std::filesystem;
namespace {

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

// Runs a prepared write statement inside the open transaction.
bool Run(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

// The one schema entry besides the table: the index SQLite makes for its primary key.
constexpr const char* kKeyIndex = "sqlite_autoindex_prefs_1";

}  // namespace

// As SQLite stores it in sqlite_master, which is how a save of ours has always read.
const char* const SaveDatabase::kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

void SaveDatabase::CloseConnection::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SaveDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveDatabase::~SaveDatabase() = default;

SaveDatabase::OpenResult SaveDatabase::Open(const fs::path& path, Access access) {
    OpenResult result;
    auto db = std::make_unique<SaveDatabase>();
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

bool SaveDatabase::Write(const MemoryKeyValueStore& values, const std::set<std::string>& keys,
                         bool clearFirst) {
    failure_.clear();
    bool ok = Exec("BEGIN IMMEDIATE") == SQLITE_OK && WriteRows(values, keys, clearFirst) &&
              Exec("COMMIT") == SQLITE_OK;
    if (!ok) {
        failure_ = sqlite3_errmsg(conn_.get());
        if (!sqlite3_get_autocommit(conn_.get()))
            Exec("ROLLBACK");
    }
    return ok;
}

bool SaveDatabase::WriteRows(const MemoryKeyValueStore& values, const std::set<std::string>& keys,
                             bool clearFirst) {
    if (clearFirst && !Run(removeAll_.get()))
        return false;
    for (const std::string& key : keys) {
        std::optional<PrefValue> value = values.Get(key);
        if (!value) {
            BindText(remove_.get(), 1, key);
            if (!Run(remove_.get()))
                return false;
            continue;
        }
        sqlite3_stmt* s = put_.get();
        BindText(s, 1, key);
        if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(s, 2, SavedRow::kInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            sqlite3_bind_int(s, 2, SavedRow::kFloat);
            sqlite3_bind_double(s, 3, *f);  // NaN is stored as NULL; Load turns it back
        } else {
            sqlite3_bind_int(s, 2, SavedRow::kString);
            BindText(s, 3, std::get<std::string>(*value));
        }
        if (!Run(s))
            return false;
    }
    return true;
}

bool SaveDatabase::HasMoved() const {
    int moved = 0;
    if (sqlite3_file_control(conn_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

void SaveDatabase::Checkpoint() {
    sqlite3_wal_checkpoint_v2(conn_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::string SaveDatabase::LastError() const {
    return failure_.empty() ? std::string(sqlite3_errmsg(conn_.get())) : failure_;
}

int SaveDatabase::Connect(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    conn_.reset(raw);  // a failed open still hands back a handle to close
    if (rc == SQLITE_OK)
        sqlite3_busy_timeout(raw, 2000);
    return rc;
}

// Reads the file with no journal and no locks; only for a file nobody can write.
int SaveDatabase::ConnectImmutable(const fs::path& path) {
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

// Every schema entry must be the game's own: the prefs table as the game declares it and the
// index of its primary key. Anything else is named in foreign. hasTable: the table is there.
int SaveDatabase::CheckOurs(bool& hasTable, std::string& foreign) {
    Statement entries = Prepare("SELECT type, name, tbl_name, sql FROM sqlite_master");
    if (!entries)
        return sqlite3_errcode(conn_.get());
    std::string others;
    bool otherTable = false;
    int rc;
    while ((rc = sqlite3_step(entries.get())) == SQLITE_ROW) {
        const std::string type = ColumnText(entries.get(), 0);
        const std::string name = ColumnText(entries.get(), 1);
        const bool hasSql = sqlite3_column_type(entries.get(), 3) != SQLITE_NULL;
        if (type == "table" && name == "prefs") {
            hasTable = true;
            if (ColumnText(entries.get(), 3) != kCreateTable)
                foreign = "its prefs table has another program's shape";
            continue;
        }
        if (type == "index" && name == kKeyIndex && !hasSql &&
            ColumnText(entries.get(), 2) == "prefs")
            continue;
        otherTable = otherTable || type == "table";
        others += (others.empty() ? "" : ", ") + type + " '" + name + "'";
    }
    if (rc != SQLITE_DONE)
        return rc;
    if (!others.empty()) {
        foreign = std::string(otherTable ? "it holds another program's tables"
                                         : "it holds pieces the game does not make") +
                  ": " + others;
    }
    return SQLITE_OK;
}

// Journal, sync mode and our table; the only writes made before the file is trusted.
int SaveDatabase::PrepareFile() {
    const std::string create =
        std::string(kCreateTable).replace(0, 12, "CREATE TABLE IF NOT EXISTS");
    const char* steps[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", create.c_str()};
    int rc = SQLITE_OK;
    for (const char* sql : steps) {
        if (rc == SQLITE_OK)
            rc = Exec(sql);
    }
    return rc;
}

int SaveDatabase::Exec(const char* sql) {
    return sqlite3_exec(conn_.get(), sql, nullptr, nullptr, nullptr);
}

std::string SaveDatabase::Error(int rc) const {
    return conn_ ? std::string(sqlite3_errmsg(conn_.get())) : std::string(sqlite3_errstr(rc));
}

// A file with a valid header can still hold broken pages; find them before trusting it.
int SaveDatabase::QuickCheck(std::string& verdict) {
    Statement check = Prepare("PRAGMA quick_check(1)");
    if (!check)
        return sqlite3_errcode(conn_.get());
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW)
        return rc;
    verdict = ColumnText(check.get(), 0);
    return SQLITE_OK;
}

int SaveDatabase::Load(MemoryKeyValueStore& values, std::vector<std::string>& notes) {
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

int SaveDatabase::PrepareWrites() {
    put_ = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    removeAll_ = Prepare("DELETE FROM prefs");
    return put_ && remove_ && removeAll_ ? SQLITE_OK : sqlite3_errcode(conn_.get());
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(conn_.get(), sql, -1, &raw, nullptr);
    return Statement(raw);
}

}  // namespace hh
