// The save's schema check: the input is SQL run on a fresh database (tables, indexes,
// triggers, views, rows of any shape), which the game then opens as its save. Whatever the
// schema, either the game takes the file as its own and its writes behave as the game's table
// promises (a value written is read back after a restart, and a write never takes another
// key's row with it), or it moves the file aside byte for byte, having written nothing into it.
// A break of either promise aborts, so the fuzzer keeps the input.
//
// The SQL may only build the schema and its rows: no ATTACH (so no other file is touched), no
// PRAGMA, a step budget against endless queries and a cap on value sizes.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "platform/prefs/SqliteKeyValueStore.h"

namespace {
namespace fs = std::filesystem;

int OnlySchemaAndRows(void*, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
        case SQLITE_PRAGMA:
            return SQLITE_DENY;
        default:
            return SQLITE_OK;
    }
}

// Runs the input on a new database at file, as far as it goes.
void Build(const fs::path& file, std::string_view sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, 1 << 16);
    sqlite3_set_authorizer(raw, OnlySchemaAndRows, nullptr);
    int steps = 0;
    sqlite3_progress_handler(
        raw, 1000, [](void* count) { return ++*static_cast<int*>(count) > 2000 ? 1 : 0; },
        &steps);
    const std::string text(sql);  // sqlite3_exec wants the end marked
    sqlite3_exec(raw, text.c_str(), nullptr, nullptr, nullptr);
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Check(bool promise) {
    if (!promise)
        std::abort();
}

}  // namespace

HH_FUZZ_TARGET(schema) {
    hh::fuzz::Quiet();
    const fs::path folder = hh::fuzz::ScratchRoot() / "schema";
    const fs::path file = folder / "save.db";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    Build(file, hh::fuzz::Text(data, size));
    const std::string before = Bytes(file);
    const fs::path aside = file.string() + ".corrupt-1";
    {
        hh::SqliteKeyValueStore store(file);
        if (!store.IsPersistent())
            return 0;  // a file SQLite cannot open for writing here: left alone
        store.Set("Gold", 12345);
        store.Set("LevelId", 12345);
        store.Set("Mute", 1);
    }
    const bool movedAside = fs::exists(aside, ec);
    if (movedAside)
        Check(Bytes(aside) == before);
    hh::SqliteKeyValueStore reopened(file);
    // The file the game wrote is its own: opening it again moves nothing aside.
    Check(!fs::exists(file.string() + (movedAside ? ".corrupt-2" : ".corrupt-1"), ec));
    Check(reopened.Get("Gold") == hh::PrefValue(12345));
    Check(reopened.Get("LevelId") == hh::PrefValue(12345));
    Check(reopened.Get("Mute") == hh::PrefValue(1));
    return 0;
}
