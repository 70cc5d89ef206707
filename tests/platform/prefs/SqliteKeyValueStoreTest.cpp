#include "platform/prefs/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

#include "support/ScratchDir.h"
#include "platform/log/LogCapture.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    fs::path SavePath() const { return dir_ / "save.db"; }
    fs::path Aside(int n) const { return SavePath().string() + ".corrupt-" + std::to_string(n); }

    test::ScratchDir dir_;
};

TEST_F(SqliteKeyValueStoreTest, ValuesSurviveCloseAndReopenInNewFolders) {
    const fs::path path = dir_ / "user" / "data" / "save.db";
    LogCapture log;
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        store.Set("Gold", 300);
        store.Set("Volume", 0.25f);
        store.Set("Name", std::string("player"));
        store.Set("Gone", 1);
        store.Delete("Gone");
        store.Set("Gold", 400);
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(400));
    EXPECT_EQ(reopened.Get("Volume"), PrefValue(0.25f));
    EXPECT_EQ(reopened.Get("Name"), PrefValue(std::string("player")));
    EXPECT_FALSE(reopened.Has("Gone"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SqliteKeyValueStoreTest, DeleteAllIsPersisted) {
    {
        SqliteKeyValueStore store(SavePath());
        store.Set("a", 1);
        store.DeleteAll();
        store.Set("b", 2);
    }
    SqliteKeyValueStore reopened(SavePath());
    EXPECT_FALSE(reopened.Has("a"));
    EXPECT_EQ(reopened.Get("b"), PrefValue(2));
}

// Keys and texts come from game data and the SDK; none of them may be read as SQL.
TEST_F(SqliteKeyValueStoreTest, AnyKeyTextIsStoredLiterally) {
    const std::string keys[] = {
        "",
        "it's",
        "\"quoted\"",
        "'; DROP TABLE prefs; --",
        "\"); DELETE FROM prefs; --",
        "转盘",
        "鬼脚步声",
        std::string("nul\0inside", 10),
        std::string(2000, 'k'),
    };
    {
        SqliteKeyValueStore store(SavePath());
        for (size_t i = 0; i < std::size(keys); ++i) {
            store.Set(keys[i], static_cast<int>(i) + 100);
            store.Set(keys[i] + "#text", keys[i]);
        }
    }
    SqliteKeyValueStore reopened(SavePath());
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE("key #" + std::to_string(i));
        EXPECT_EQ(reopened.Get(keys[i]), PrefValue(static_cast<int>(i) + 100));
        EXPECT_EQ(reopened.Get(keys[i] + "#text"), PrefValue(keys[i]));
    }
    EXPECT_FALSE(reopened.Has("nul"));  // the part before the NUL is a different key
}

// The child (a fork sharing this fixture's folder) writes and dies without closing anything,
// like a crash or a killed app.
TEST_F(SqliteKeyValueStoreTest, WriteThatReturnedSurvivesACrash) {
    EXPECT_EXIT(
        {
            SqliteKeyValueStore store(SavePath());
            store.Set("Gold", 1234);
            store.Set("LevelId", 5);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    SqliteKeyValueStore reopened(SavePath());
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(1234));
    EXPECT_EQ(reopened.Get("LevelId"), PrefValue(5));
}

std::string ValidSaveWithManyRows(const fs::path& scratch) {
    fs::path file = scratch / "template.db";
    {
        SqliteKeyValueStore store(file);
        for (int i = 0; i < 400; ++i)
            store.Set("row" + std::to_string(i), std::string(40, 'v'));
    }
    return test::ReadBytes(file);
}

struct Damage {
    const char* name;
    std::string (*bytes)(const fs::path& scratch);
};

const Damage kDamages[] = {
    {"PlainText", [](const fs::path&) { return std::string("this is not a database\n"); }},
    {"BinaryNoise",
     [](const fs::path&) {
         std::string noise(4096, '\0');
         for (size_t i = 0; i < noise.size(); ++i)
             noise[i] = static_cast<char>(i * 37 + 11);
         return noise;
     }},
    {"HeaderThenNoise",
     [](const fs::path&) {
         return std::string("SQLite format 3\0", 16) + std::string(600, '\xAB');
     }},
    {"DamagedPages",
     [](const fs::path& scratch) {
         std::string bytes = ValidSaveWithManyRows(scratch);
         // Leave page 1 (header and schema) intact, wreck the table's pages.
         for (size_t i = 4096 * 2; i < bytes.size(); ++i)
             bytes[i] = '\x5A';
         return bytes;
     }},
};

class SqliteCorruptSaveTest : public SqliteKeyValueStoreTest,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(SqliteCorruptSaveTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string damaged = GetParam().bytes(dir_.Path());
    test::WriteBytes(SavePath(), damaged);
    LogCapture log;
    {
        SqliteKeyValueStore store(SavePath());
        ASSERT_EQ(log.Entries().size(), 1u);
        const LogEntry entry = log.Entries().front();
        EXPECT_EQ(entry.level, LogLevel::Error);
        EXPECT_NE(entry.message.find(SavePath().string()), std::string::npos) << entry.message;
        EXPECT_NE(entry.message.find(Aside(1).string()), std::string::npos) << entry.message;

        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.Has("row0"));
        EXPECT_FALSE(store.Has("Gold"));
        store.Set("Gold", 10);
    }
    EXPECT_EQ(test::ReadBytes(Aside(1)), damaged);
    SqliteKeyValueStore reopened(SavePath());
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(10));
    EXPECT_EQ(log.Entries().size(), 1u);  // the fresh save opens without complaint
}

INSTANTIATE_TEST_SUITE_P(Damages, SqliteCorruptSaveTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteKeyValueStoreTest, SecondCorruptionKeepsTheFirstMovedAsideFile) {
    LogCapture log;
    test::WriteBytes(SavePath(), "first garbage");
    { SqliteKeyValueStore store(SavePath()); }
    test::WriteBytes(SavePath(), "second garbage");
    { SqliteKeyValueStore store(SavePath()); }
    EXPECT_EQ(test::ReadBytes(Aside(1)), "first garbage");
    EXPECT_EQ(test::ReadBytes(Aside(2)), "second garbage");
    EXPECT_EQ(log.Entries().size(), 2u);
}

// A database of some other program that happens to use our table name is not ours to reuse.
TEST_F(SqliteKeyValueStoreTest, ForeignTableIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(SavePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name, score)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LogCapture log;
    SqliteKeyValueStore store(SavePath());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(fs::exists(Aside(1)));
}

void ExecOn(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another connection pulls the table away, so every write fails until it is back.
TEST_F(SqliteKeyValueStoreTest, FailingWritesLogOnceAndKeepValuesForTheSession) {
    LogCapture log;
    SqliteKeyValueStore store(SavePath());
    ExecOn(SavePath(), "DROP TABLE prefs");
    store.Set("Gold", 1);
    store.Set("Gold", 2);
    store.Delete("Other");
    EXPECT_EQ(store.Get("Gold"), PrefValue(2));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries().front().message.find("Gold"), std::string::npos);

    ExecOn(SavePath(), "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER, value)");
    store.Set("Gold", 3);
    EXPECT_EQ(log.Entries().size(), 1u);
    ExecOn(SavePath(), "DROP TABLE prefs");
    store.Set("Gold", 4);
    EXPECT_EQ(log.Entries().size(), 2u);  // a new run of failures is reported again
}

struct Unusable {
    const char* name;
    // Prepares the scratch folder and returns the save path to open.
    fs::path (*prepare)(const fs::path& scratch);
};

const Unusable kUnusables[] = {
    {"FileWhereFolderShouldBe",
     [](const fs::path& scratch) {
         test::WriteBytes(scratch / "blocker", "a file, not a folder");
         return scratch / "blocker" / "save.db";
     }},
    {"PathIsAFolder",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "save.db");
         return scratch / "save.db";
     }},
};

class SqliteUnusablePathTest : public SqliteKeyValueStoreTest,
                               public ::testing::WithParamInterface<Unusable> {};

TEST_P(SqliteUnusablePathTest, FallsBackToMemoryWithOneLogLine) {
    const fs::path path = GetParam().prepare(dir_.Path());
    LogCapture log;
    SqliteKeyValueStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().level, LogLevel::Error);
    EXPECT_NE(log.Entries().front().message.find(path.string()), std::string::npos);

    store.Set("Gold", 5);
    store.Flush();
    EXPECT_EQ(store.Get("Gold"), PrefValue(5));
    EXPECT_EQ(log.Entries().size(), 1u);                     // memory-only writes do not log again
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));  // nothing was moved
}

INSTANTIATE_TEST_SUITE_P(Paths, SqliteUnusablePathTest, ::testing::ValuesIn(kUnusables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hh
