// Behaviour every KeyValueStore shares, run against each implementation.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PrefsTransaction.h"
#include "platform/prefs/SqliteKeyValueStore.h"
#include "support/ExpectMisuse.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

enum class StoreKind { Memory, Sqlite };

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Memory) {
            store_ = std::make_unique<MemoryKeyValueStore>();
        } else {
            store_ = std::make_unique<SqliteKeyValueStore>(dir_ / "save.db");
        }
    }
    void TearDown() override {
        store_.reset();
        EXPECT_TRUE(log_.Entries().empty()) << log_.Entries().front().message;
    }

    LogCapture log_;
    test::ScratchDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, MissingKeyHasNoValue) {
    EXPECT_FALSE(store_->Get("Gold").has_value());
    EXPECT_FALSE(store_->Has("Gold"));
    store_->Delete("Gold");  // deleting what is not there is harmless
    EXPECT_FALSE(store_->Has("Gold"));
}

TEST_P(KeyValueStoreTest, KeepsTheTypeEachValueWasWrittenWith) {
    store_->Set("i", 7);
    store_->Set("f", 7.f);
    store_->Set("s", std::string("7"));
    EXPECT_EQ(store_->Get("i"), PrefValue(7));
    EXPECT_EQ(store_->Get("f"), PrefValue(7.f));
    EXPECT_EQ(store_->Get("s"), PrefValue(std::string("7")));
}

TEST_P(KeyValueStoreTest, OverwriteReplacesValueAndType) {
    store_->Set("k", 1);
    store_->Set("k", std::string("one"));
    store_->Set("k", 2.5f);
    EXPECT_EQ(store_->Get("k"), PrefValue(2.5f));
}

TEST_P(KeyValueStoreTest, DeleteAndDeleteAll) {
    store_->Set("a", 1);
    store_->Set("b", 2);
    store_->Delete("a");
    EXPECT_FALSE(store_->Has("a"));
    EXPECT_EQ(store_->Get("b"), PrefValue(2));
    store_->DeleteAll();
    EXPECT_FALSE(store_->Has("b"));
    store_->Set("a", 3);  // the store stays usable after clearing
    EXPECT_EQ(store_->Get("a"), PrefValue(3));
}

TEST_P(KeyValueStoreTest, ExtremeIntsAndFloatsRoundTrip) {
    const int ints[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
    for (int v : ints) {
        store_->Set("i", v);
        EXPECT_EQ(store_->Get("i"), PrefValue(v));
    }
    const float floats[] = {
        std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 0.1f};
    for (float v : floats) {
        store_->Set("f", v);
        EXPECT_EQ(store_->Get("f"), PrefValue(v));
    }
    store_->Set("f", std::nanf(""));
    EXPECT_TRUE(std::isnan(std::get<float>(*store_->Get("f"))));
}

// Reads inside a group see its writes; nested groups end with the outermost; an exception that
// leaves a group puts every value back as it was when the outermost group began.
TEST_P(KeyValueStoreTest, TransactionsCommitOrPutEverythingBack) {
    store_->Set("Gold", 1000);
    {
        PrefsTransaction purchase(*store_);
        store_->Set("Gold", 0);
        {
            PrefsTransaction inner(*store_);
            store_->Set("SkinShopItem3", 1000);
        }
        EXPECT_EQ(store_->Get("Gold"), PrefValue(0));
        EXPECT_EQ(store_->Get("SkinShopItem3"), PrefValue(1000));
    }
    EXPECT_EQ(store_->Get("Gold"), PrefValue(0));
    EXPECT_EQ(store_->Get("SkinShopItem3"), PrefValue(1000));

    try {
        PrefsTransaction purchase(*store_);
        store_->Set("Gold", 500);
        store_->Delete("SkinShopItem3");
        {
            PrefsTransaction inner(*store_);
            store_->DeleteAll();
        }
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store_->Get("Gold"), PrefValue(0));
    EXPECT_EQ(store_->Get("SkinShopItem3"), PrefValue(1000));
    store_->Set("LevelId", 2);  // the store works on after a rollback
    EXPECT_EQ(store_->Get("LevelId"), PrefValue(2));
}

// Ending a group that never began is a misuse; the store goes on as it was.
TEST_P(KeyValueStoreTest, EndingAGroupThatNeverBeganIsAMisuse) {
    store_->Set("Gold", 7);
    EXPECT_MISUSE(store_->CommitTransaction(), "CommitTransaction without BeginTransaction");
    EXPECT_MISUSE(store_->RollbackTransaction(), "RollbackTransaction without BeginTransaction");
    // A release build logged both misuses (checked above); the store logs nothing after them.
    log_.Clear();
    {
        PrefsTransaction group(*store_);
        store_->Set("Gold", 8);
    }
    EXPECT_EQ(store_->Get("Gold"), PrefValue(8));
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const auto& info) {
                             return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
                         });

}  // namespace
}  // namespace hh
