/*
 * Checks the static PlayerPrefs calls over a MemoryKeyValueStore: defaults, typed reads and
 * writes, deletes, and replacing the store beneath them. That store is shared by the whole
 * process, so the fixture installs an empty one before each test and drops it afterwards, which
 * keeps the values of one test out of the next.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>()); }
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheGivenDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.75f), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Name", "guest"), "guest");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
}

TEST_F(PlayerPrefsTest, ValuesReadBackAsWritten) {
    PlayerPrefs::SetInt("Gold", -250);
    PlayerPrefs::SetFloat("Volume", 0.3f);
    PlayerPrefs::SetString("Name", "鬼");
    // The defaults passed here differ from the stored values, so a lost value cannot pass as a
    // correct read.
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), -250);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 7.f), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("Name", "x"), "鬼");
    EXPECT_TRUE(PlayerPrefs::HasKey("Gold"));
}

// Each row stores one type, then reads the key as the two other types.
TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "12");
    // Nothing is converted: the int 5 does not read as 5.f, nor the text "12" as 12. The key still
    // counts as present.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.f), -1.f);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, WritingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetString("k", "text");
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    // A key holds one value of one type, so writing the int discards the text and a string read
    // falls back to its default.
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEverything) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-written");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, FacadeUsesTheInstalledStore) {
    auto store = std::make_unique<MemoryKeyValueStore>();
    store->Set("Gold", 40);
    // Taken before the move, which leaves store empty. The pointer stays valid only while
    // PlayerPrefs keeps this store installed.
    MemoryKeyValueStore* raw = store.get();
    PlayerPrefs::SetStore(std::move(store));
    EXPECT_EQ(&PlayerPrefs::Store(), raw);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 40);
    PlayerPrefs::SetInt("Mute", 1);
    EXPECT_EQ(raw->Get("Mute"), PrefValue(1));
    PlayerPrefs::Save();  // a memory store has nothing to flush; must simply not fail
}

TEST_F(PlayerPrefsTest, NullStoreInstallsAnEmptyMemoryStore) {
    PlayerPrefs::SetInt("Gold", 40);
    PlayerPrefs::SetStore(nullptr);
    // The 40 went with the replaced store. The calls below show that null still leaves a store
    // that takes writes, which TearDown also relies on.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    PlayerPrefs::SetInt("Gold", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 2);
}

}  // namespace
}  // namespace hh
