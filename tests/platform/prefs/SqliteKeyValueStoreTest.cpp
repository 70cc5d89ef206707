#include "platform/prefs/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/log/LogCapture.h"
#include "platform/prefs/PrefsTransaction.h"
#include "support/ScratchDir.h"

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

// A process killed inside a group stores none of it; groups that ended are in the file, and a
// rolled-back group never reached it.
TEST_F(SqliteKeyValueStoreTest, AGroupCutShortByACrashLeavesTheFileAsBefore) {
    EXPECT_EXIT(
        {
            SqliteKeyValueStore store(SavePath());
            store.Set("Gold", 1000);
            {
                PrefsTransaction purchase(store);
                store.Set("Gold", 0);
                store.Set("SkinShopItem3", 1000);
            }
            try {
                PrefsTransaction undone(store);
                store.Set("SceneShopItem3", 1000);
                throw 1;
            } catch (int) {
            }
            PrefsTransaction purchase(store);
            store.Set("Gold", 7);
            store.Set("SceneIndex", 3);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    SqliteKeyValueStore reopened(SavePath());
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(0));
    EXPECT_EQ(reopened.Get("SkinShopItem3"), PrefValue(1000));
    EXPECT_FALSE(reopened.Has("SceneShopItem3"));
    EXPECT_FALSE(reopened.Has("SceneIndex"));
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

// A disk that refuses a purchase and then works again: the whole group goes into the file
// with the next write, not only the key of that write.
TEST_F(SqliteKeyValueStoreTest, AFailedGroupIsStoredWholeWithTheNextWriteThatWorks) {
    LogCapture log;
    {
        SqliteKeyValueStore store(SavePath());
        store.Set("Gold", 1000);
        ExecOn(SavePath(), "DROP TABLE prefs");
        {
            PrefsTransaction purchase(store);
            store.Set("Gold", 0);
            store.Set("SkinShopItem3", 1000);
        }
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries().front().message.find("'SkinShopItem3'"), std::string::npos)
            << log.Entries().front().message;
        ExecOn(SavePath(),
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        store.Set("Mute", 1);
    }
    SqliteKeyValueStore reopened(SavePath());
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(0));
    EXPECT_EQ(reopened.Get("SkinShopItem3"), PrefValue(1000));
    EXPECT_EQ(reopened.Get("Mute"), PrefValue(1));
    EXPECT_EQ(log.Entries().size(), 1u);
}

// The raw row as SQLite holds it, to show that opening the save left it alone.
std::string RawRow(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT quote(kind) || ' ' || quote(value) FROM prefs WHERE key = ?1",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    std::string row = sqlite3_step(s) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                          : "(none)";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return row;
}

// Rows changed by hand or by another tool: what can be read is read, everything else is
// skipped with one line naming the key, and the row stays as it was.
TEST_F(SqliteKeyValueStoreTest, RowsOfTheWrongTypeAreReadWhenTheyCanAndReportedWhenNot) {
    struct Case {
        const char* what;
        const char* kind;
        const char* value;  // SQL literal
        std::optional<PrefValue> expected;
        bool logged;
    };
    const Case cases[] = {
        {"whole number", "0", "600", PrefValue(600), false},
        {"numeric text", "0", "' 1500 '", PrefValue(1500), false},
        {"whole float", "0", "600.0", PrefValue(600), false},
        {"fraction", "0", "2.75", PrefValue(2), true},
        {"fraction as text", "0", "'3.7'", PrefValue(3), true},
        {"negative fraction", "0", "-3.7", PrefValue(-3), true},
        {"beyond 32 bits", "0", "99999999999", PrefValue(INT_MAX), true},
        {"beyond 32 bits below", "0", "-99999999999", PrefValue(INT_MIN), true},
        {"text", "0", "'lots'", std::nullopt, true},
        {"blob", "0", "x'0102'", std::nullopt, true},
        {"null", "0", "NULL", std::nullopt, true},
        {"infinite float", "0", "9e999", std::nullopt, true},
        {"unknown kind", "7", "600", std::nullopt, true},
        {"kind as text", "'int'", "600", std::nullopt, true},
        {"float as text", "1", "'0.5'", PrefValue(0.5f), false},
        {"float as a word", "1", "'half'", std::nullopt, true},
        {"string of a number", "2", "42", PrefValue(std::string("42")), false},
        {"string null", "2", "NULL", std::nullopt, true},
    };
    for (const Case& c : cases) {
        { SqliteKeyValueStore create(SavePath()); }
        const std::string insert = std::string("INSERT OR REPLACE INTO prefs VALUES ('Gold', ") +
                                   c.kind + ", " + c.value + ")";
        ExecOn(SavePath(), insert.c_str());
        const std::string before = RawRow(SavePath(), "Gold");
        {
            LogCapture log;
            SqliteKeyValueStore store(SavePath());
            EXPECT_EQ(store.Get("Gold"), c.expected) << c.what;
            ASSERT_EQ(log.Entries().size(), c.logged ? 1u : 0u) << c.what;
            if (c.logged) {
                EXPECT_NE(log.Entries().front().message.find("'Gold'"), std::string::npos)
                    << c.what << ": " << log.Entries().front().message;
            }
        }
        EXPECT_EQ(RawRow(SavePath(), "Gold"), before) << c.what;
    }
}

// Another program's database at the save path is moved aside byte for byte, never written
// into; a database with no tables at all is an empty save of ours.
TEST_F(SqliteKeyValueStoreTest, AnotherProgramsDatabaseIsMovedAsideUntouched) {
    struct Case {
        const char* what;
        const char* sql;
        bool foreign;
    };
    const Case cases[] = {
        {"other tables", "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1)",
         true},
        {"our table beside others",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE TABLE scores (name, points)",
         true},
        {"our table name with other columns", "CREATE TABLE prefs (name, score)", true},
        // Pieces that would make the game's own writes vanish, fail or eat other rows.
        {"a trigger that drops every write",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END",
         true},
        {"a NOT NULL column more",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, "
         "owner TEXT NOT NULL)",
         true},
        {"a unique index on the values",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE UNIQUE INDEX one_of_each ON prefs (value)",
         true},
        {"no primary key", "CREATE TABLE prefs (key TEXT NOT NULL, kind INTEGER NOT NULL, value)",
         true},
        {"keys that ignore case",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, kind INTEGER NOT "
         "NULL, value)",
         true},
        {"a check on the values",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value "
         "CHECK (value > 100))",
         true},
        {"a view",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE VIEW everything AS SELECT * FROM prefs",
         true},
        {"our table with a row",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES ('Gold', 0, 5)",
         false},
        {"no tables", "PRAGMA user_version = 1", false},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        ExecOn(SavePath(), c.sql);
        const std::string bytes = test::ReadBytes(SavePath());
        LogCapture log;
        {
            SqliteKeyValueStore store(SavePath());
            EXPECT_TRUE(store.IsPersistent()) << c.what;
            store.Set("Gold", 7);
        }
        EXPECT_EQ(log.Entries().size(), c.foreign ? 1u : 0u) << c.what;
        EXPECT_EQ(fs::exists(Aside(1)), c.foreign) << c.what;
        if (c.foreign) {
            EXPECT_EQ(test::ReadBytes(Aside(1)), bytes) << c.what;
        }
        EXPECT_EQ(SqliteKeyValueStore(SavePath()).Get("Gold"), PrefValue(7)) << c.what;
    }
}

// Makes a folder unwritable for this process for as long as it lives: read-only permissions,
// or for root (whom permissions do not stop) the immutable flag. Works() is false when
// neither takes effect here.
class UnwritableFolder {
public:
    explicit UnwritableFolder(fs::path folder) : folder_(std::move(folder)) {
        if (::geteuid() == 0)
            SetImmutable(true);
        else
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        works_ = !CanCreate();
    }
    ~UnwritableFolder() {
        if (::geteuid() == 0)
            SetImmutable(false);
        else
            fs::permissions(folder_, fs::perms::owner_all);
    }
    bool Works() const { return works_; }

private:
    void SetImmutable(bool on) {
        int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }
    bool CanCreate() const {
        fs::path probe = folder_ / "probe";
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        fs::remove(probe);
        return true;
    }

    fs::path folder_;
    bool works_ = false;
};

// The file can be read but no journal can be made beside it: the progress is loaded, and the
// session goes on in memory on top of it.
TEST_F(SqliteKeyValueStoreTest, ReadOnlyFolderStillLoadsTheProgress) {
    const fs::path folder = dir_ / "save";
    const fs::path path = folder / "save.db";
    {
        SqliteKeyValueStore store(path);
        store.Set("Gold", 600);
        store.Set("LevelId", 3);
    }
    {
        UnwritableFolder readOnly(folder);
        if (!readOnly.Works())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        LogCapture log;
        SqliteKeyValueStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.Get("Gold"), PrefValue(600));
        EXPECT_EQ(store.Get("LevelId"), PrefValue(3));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries().front().message.find("loaded read-only"), std::string::npos)
            << log.Entries().front().message;
        store.Set("Gold", 900);
        EXPECT_EQ(store.Get("Gold"), PrefValue(900));
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    EXPECT_EQ(SqliteKeyValueStore(path).Get("Gold"), PrefValue(600));
}

// A save that cannot be written when the game starts (a full disk, a folder made read-only) is
// tried again at later writes; once it works, the whole progress goes into it.
TEST_F(SqliteKeyValueStoreTest, ASaveThatCouldNotBeWrittenAtTheStartIsSavedOnceItCan) {
    const fs::path folder = dir_ / "save";
    const fs::path path = folder / "save.db";
    { SqliteKeyValueStore(path).Set("Gold", 600); }
    LogCapture log;
    std::unique_ptr<SqliteKeyValueStore> store;
    {
        UnwritableFolder readOnly(folder);
        if (!readOnly.Works())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        store = std::make_unique<SqliteKeyValueStore>(path);
        EXPECT_FALSE(store->IsPersistent());
        store->Set("Gold", 900);
        store->Set("SkinShopItem3", 1000);
        EXPECT_EQ(log.Entries().size(), 1u);  // the line that says so at the start
    }
    store->Set("LevelId", 3);
    EXPECT_TRUE(store->IsPersistent());
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries().back().message.find("can be written again"), std::string::npos)
        << log.Entries().back().message;
    store.reset();
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(900));
    EXPECT_EQ(reopened.Get("SkinShopItem3"), PrefValue(1000));
    EXPECT_EQ(reopened.Get("LevelId"), PrefValue(3));
}

// Two copies of the game on one save: the second reads the progress and plays in memory, so
// the first one's writes are never lost under the second's.
TEST_F(SqliteKeyValueStoreTest, ASecondStoreOnTheSameSavePlaysInMemory) {
    LogCapture log;
    auto first = std::make_unique<SqliteKeyValueStore>(SavePath());
    first->Set("Gold", 2200);
    {
        SqliteKeyValueStore second(SavePath());
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_EQ(second.Get("Gold"), PrefValue(2200));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries().front().message.find("in use"), std::string::npos);
        first->Set("Gold", 4400);  // each copy earns 2200
        second.Set("Gold", 4400);
        second.Set("SceneIndex", 2);
    }
    first->Set("LevelId", 3);
    first.reset();
    SqliteKeyValueStore reopened(SavePath());
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(4400));
    EXPECT_EQ(reopened.Get("LevelId"), PrefValue(3));
    EXPECT_FALSE(reopened.Has("SceneIndex"));
}

// The save's folder deleted while the game runs: the next write notices, says so once, and
// puts the whole progress back at the path, where the next start finds it.
TEST_F(SqliteKeyValueStoreTest, ASaveDeletedDuringPlayIsWrittenBackAtTheNextWrite) {
    const fs::path folder = dir_ / "data";
    const fs::path path = folder / "save.db";
    LogCapture log;
    {
        SqliteKeyValueStore store(path);
        store.Set("Gold", 1300);
        store.Set("SkinShopItem3", 1000);
        fs::remove_all(folder);
        store.Set("LevelId", 4);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries().front().message.find(path.string()), std::string::npos);
        EXPECT_NE(log.Entries().front().message.find("written back"), std::string::npos)
            << log.Entries().front().message;
        EXPECT_TRUE(store.IsPersistent());
        store.Set("Gold", 1600);
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.Get("Gold"), PrefValue(1600));
    EXPECT_EQ(reopened.Get("SkinShopItem3"), PrefValue(1000));
    EXPECT_EQ(reopened.Get("LevelId"), PrefValue(4));
    EXPECT_EQ(log.Entries().size(), 1u);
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
    // Opening a named pipe waits for a writer that never comes.
    {"PathIsANamedPipe",
     [](const fs::path& scratch) {
         ::mkfifo((scratch / "save.db").c_str(), 0600);
         return scratch / "save.db";
     }},
    {"JournalIsANamedPipe",
     [](const fs::path& scratch) {
         { SqliteKeyValueStore store(scratch / "save.db"); }
         ::mkfifo((scratch / "save.db-wal").c_str(), 0600);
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
