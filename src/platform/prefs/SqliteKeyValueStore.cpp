#include "platform/prefs/SqliteKeyValueStore.h"

// Everything is read into memory at open. A write changes memory at once and marks its key
// unstored; the unstored keys are then written to the file in one SQLite transaction, right
// away outside a PrefsTransaction and at its end inside one. A write that fails leaves its
// keys marked, so the next write that works stores them too: the file never holds half of a
// group, and the game keeps running if the disk fails.

#include <system_error>

#include "platform/log/Debug.h"
#include "platform/log/Misuse.h"
#include "platform/prefs/SaveDatabase.h"
#include "platform/prefs/SaveFileAside.h"
#include "platform/prefs/SaveFileLock.h"

namespace hh {
namespace fs = std::filesystem;
namespace {

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

constexpr const char* kMemoryOnly = "; progress is kept in memory only this session";

// A named pipe or a device where the save or its journal should be would make opening it wait
// for ever (or read garbage): the reason when one of them is not a plain file.
std::string NotAPlainFile(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path file = path.string() + suffix;
        std::error_code ec;
        fs::file_status status = fs::status(file, ec);
        if (!fs::exists(status) || fs::is_regular_file(status))
            continue;
        return Quoted(file) +
               (fs::is_directory(status) ? " is a folder" : " is not a regular file");
    }
    return {};
}

// A few of the keys, for a log line.
std::string Named(const std::set<std::string>& keys) {
    std::string names;
    int shown = 0;
    for (const std::string& key : keys) {
        if (shown++ == 3) {
            names += ", ...";
            break;
        }
        names += (names.empty() ? "'" : ", '") + key + "'";
    }
    return names.empty() ? "(all keys)" : names;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path path) : path_(std::move(path)) {
    Open();
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (depth_ == 0)
        Store();
}

void SqliteKeyValueStore::Open() {
    std::error_code ec;
    if (path_.has_parent_path())
        fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        Debug::LogError("Cannot create the folder of save file " + Quoted(path_) + " (" +
                        ec.message() + ")" + kMemoryOnly);
        return;
    }
    if (std::string odd = NotAPlainFile(path_); !odd.empty()) {
        Debug::LogError("Cannot use save file " + Quoted(path_) + " (" + odd + ")" + kMemoryOnly);
        return;
    }
    lock_ = std::make_unique<SaveFileLock>(path_);
    if (lock_->state() == SaveFileLock::State::InUse) {
        LoadReadOnly("is in use by another running copy of the game");
        return;
    }
    SaveDatabase::OpenResult opened = SaveDatabase::Open(path_, SaveDatabase::Access::ReadWrite);
    switch (opened.status) {
        case SaveDatabase::Status::Ok:
            db_ = std::move(opened.db);
            values_ = std::move(opened.values);
            ReportRows(opened.notes);
            return;
        case SaveDatabase::Status::Unreadable:
            MoveAsideAndReopen(opened.error);
            return;
        case SaveDatabase::Status::Unavailable:
            // Ours and locked by us, so the file is tried again at the next writes: a disk that
            // was full at the start must not cost the whole session.
            retryOpen_ = LoadReadOnly("cannot be written (" + opened.error + ")");
            return;
    }
}

// The progress in the file is still the player's: read it, and play on in memory.
bool SqliteKeyValueStore::LoadReadOnly(const std::string& reason) {
    SaveDatabase::OpenResult opened = SaveDatabase::Open(path_, SaveDatabase::Access::ReadOnly);
    if (opened.status != SaveDatabase::Status::Ok) {
        Debug::LogError("Cannot use save file " + Quoted(path_) + " (" + reason +
                        "; reading it: " + opened.error + ")" + kMemoryOnly);
        return false;
    }
    values_ = std::move(opened.values);
    ReportRows(opened.notes);
    Debug::LogError("Save file " + Quoted(path_) + " " + reason +
                    "; its progress was loaded read-only and this session's changes are kept in "
                    "memory only");
    return true;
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
    std::string error;
    if (!Reconnect(error)) {
        Debug::LogError(head + "; moved it to " + Quoted(aside) +
                        ", but a new save could not be created (" + error + ")" + kMemoryOnly);
        return;
    }
    Debug::LogError(head + "; moved it to " + Quoted(aside) + " and started with empty progress");
}

// A new connection (and lock) at the path, for a file that was moved away; the values held in
// memory stay as they are.
bool SqliteKeyValueStore::Reconnect(std::string& error) {
    db_.reset();
    lock_.reset();
    std::error_code ec;
    if (path_.has_parent_path())
        fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        error = "its folder cannot be created: " + ec.message();
        return false;
    }
    if (error = NotAPlainFile(path_); !error.empty())
        return false;
    lock_ = std::make_unique<SaveFileLock>(path_);
    if (lock_->state() != SaveFileLock::State::Held) {
        error = "it cannot be locked";
        return false;
    }
    SaveDatabase::OpenResult opened = SaveDatabase::Open(path_, SaveDatabase::Access::ReadWrite);
    if (opened.status != SaveDatabase::Status::Ok) {
        error = opened.error;
        return false;
    }
    db_ = std::move(opened.db);
    return true;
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
    values_.Set(key, std::move(value));
    Changed(key);
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    values_.Delete(key);
    Changed(key);
}

void SqliteKeyValueStore::DeleteAll() {
    values_.DeleteAll();
    unstored_.keys.clear();
    unstored_.all = true;
    Store();
}

void SqliteKeyValueStore::Flush() {
    Store();
    if (db_)
        db_->Checkpoint();
}

void SqliteKeyValueStore::BeginTransaction() {
    if (depth_++ == 0)
        unstoredBefore_ = unstored_;
    values_.BeginTransaction();
}

void SqliteKeyValueStore::CommitTransaction() {
    if (HH_MISUSE_IF(depth_ == 0,
                     "SqliteKeyValueStore::CommitTransaction without "
                     "BeginTransaction; nothing to commit."))
        return;
    values_.CommitTransaction();
    if (--depth_ > 0)
        return;
    unstoredBefore_.reset();
    Store();
}

// Nothing of the group reached the file, so the file and the marks go back with the values.
void SqliteKeyValueStore::RollbackTransaction() {
    if (HH_MISUSE_IF(depth_ == 0,
                     "SqliteKeyValueStore::RollbackTransaction without "
                     "BeginTransaction; nothing to roll back."))
        return;
    values_.RollbackTransaction();
    if (unstoredBefore_)
        unstored_ = *unstoredBefore_;
    if (--depth_ == 0)
        unstoredBefore_.reset();
}

void SqliteKeyValueStore::Changed(std::string_view key) {
    unstored_.keys.emplace(key);
    Store();
}

// Writes every unstored change in one transaction, unless a group is still open.
void SqliteKeyValueStore::Store() {
    if (depth_ > 0 || (unstored_.keys.empty() && !unstored_.all))
        return;
    if (!db_ && !(retryOpen_ && OpenAgain()))
        return;
    if (!WriteBackIfMoved())
        return;
    bool ok = db_->Write(values_, unstored_.keys, unstored_.all);
    ReportWrite(ok);
    if (ok)
        unstored_ = Unstored{};
}

// A save that could not be written when the game started: once it can be, the whole progress
// (what the file held and this session's changes) goes into it.
bool SqliteKeyValueStore::OpenAgain() {
    std::string error;
    if (!Reconnect(error)) {
        // Without the lock another copy of the game may have the file now: stop trying.
        retryOpen_ = lock_ && lock_->state() == SaveFileLock::State::Held;
        return false;
    }
    retryOpen_ = false;
    Debug::LogError("Save file " + Quoted(path_) +
                    " can be written again; the whole progress is saved in it");
    MarkAllUnstored();
    return true;
}

// Every key held goes into the file again. Rows of the file that are not held (rows that could
// not be read) are left as they are.
void SqliteKeyValueStore::MarkAllUnstored() {
    for (std::string& key : values_.Keys())
        unstored_.keys.insert(std::move(key));
}

// Writes to a file that is no longer at its path are lost with it: when the file (or its
// folder) went away, a new one is made there and the whole progress goes into it.
bool SqliteKeyValueStore::WriteBackIfMoved() {
    if (!db_->HasMoved())
        return true;
    const std::string head = "Save file " + Quoted(path_) + " was deleted or replaced during play";
    std::string error;
    if (!Reconnect(error)) {
        db_.reset();
        Debug::LogError(head + " and cannot be written again (" + error + ")" + kMemoryOnly);
        return false;
    }
    Debug::LogError(head + "; the progress is written back at its path");
    MarkAllUnstored();
    return true;
}

// One line when writes start failing (a full disk would otherwise log every frame).
void SqliteKeyValueStore::ReportWrite(bool ok) {
    if (!ok && !writeFailing_) {
        Debug::LogError("Could not save " + Named(unstored_.keys) + " to " + Quoted(path_) + " (" +
                        db_->LastError() +
                        "); the change is kept in memory and saved with the next write that works");
    }
    writeFailing_ = !ok;
}

}  // namespace hh
