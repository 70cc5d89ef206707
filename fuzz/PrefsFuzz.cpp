// Saved preferences as the game opens them: either the input is the save file itself, or it
// is read as a list of rows written into a save of the right shape (any key, any kind, values
// of every SQLite type), and the game then reads its progress from it.
//
// Rows: repeated [key length][key][kind][value type][value], where value type % 5 is an
// 8-byte integer, an 8-byte float, text or a blob ([length][bytes]), or NULL.

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "core/GameSave.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteKeyValueStore.h"
#include "sdk/config/VRNUtils.h"

namespace {
namespace fs = std::filesystem;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string_view Take(std::size_t n) {
        n = std::min(n, size_ - at_);
        std::string_view out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }
    std::uint64_t Word() {
        std::uint64_t v = 0;
        std::string_view raw = Take(8);
        std::memcpy(&v, raw.data(), raw.size());
        return v;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void BindValue(sqlite3_stmt* s, Bytes& in) {
    switch (in.Byte() % 5) {
        case 0:
            sqlite3_bind_int64(s, 3, static_cast<sqlite3_int64>(in.Word()));
            break;
        case 1: {
            std::uint64_t bits = in.Word();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            sqlite3_bind_double(s, 3, d);
            break;
        }
        case 2: {
            std::string_view text = in.Take(in.Byte());
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            std::string_view blob = in.Take(in.Byte());
            sqlite3_bind_blob(s, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(s, 3);
    }
}

void WriteRows(const fs::path& file, Bytes& in) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, sqlite3_close);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    while (!in.empty()) {
        std::string_view key = in.Take(in.Byte());
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(put, 2, static_cast<std::int8_t>(in.Byte()));
        BindValue(put, in);
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
}

void RemoveSaves(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
}

// What the game reads at start-up and in the shops.
void ReadProgress() {
    hh::GameSave::GetGold();
    hh::GameSave::GetLevelId();
    hh::GameSave::GetSceneIndex();
    hh::GameSave::GetBossSkin();
    hh::GameSave::GetGuideStage();
    hh::GameSave::IsRaceGuideDone();
    for (int row = 0; row < 4; ++row)
        hh::GameSave::GetSkinShopItem(row);
    hh::PlayerPrefs::GetFloat("Gold");
    hh::PlayerPrefs::GetString("Gold");
    try {
        hh::Varno::VRNUtils::GetDateTimeFromPlayerPrefs("LastLogin");
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

HH_FUZZ_TARGET(prefs) {
    hh::fuzz::Quiet();
    const fs::path folder = hh::fuzz::ScratchRoot() / "save";
    const fs::path file = folder / "save.db";
    RemoveSaves(folder);
    Bytes in(data, size);
    if (in.Byte() % 2 == 0) {
        WriteRows(file, in);
    } else {
        hh::fuzz::WriteScratchFile("save/save.db", in.Take(size));
    }
    hh::PlayerPrefs::SetStore(std::make_unique<hh::SqliteKeyValueStore>(file));
    ReadProgress();
    hh::PlayerPrefs::SetInt("Gold", 1);
    hh::PlayerPrefs::SetStore(nullptr);
    return 0;
}
