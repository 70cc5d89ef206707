/*
 * Checks which names the asset readers accept and what they return, for a reader over a plain
 * folder and one over an Android package. The folder tests write real files and links into a
 * scratch folder. The Android tests run on the AAsset functions defined here, which serve bytes
 * from a map in memory and count opens and closes, so that a handle left open shows up as unequal
 * counts. The default reader and the assets root are shared by the whole process, so the test that
 * changes them puts them back.
 */
#include "platform/resources/AssetReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/resources/AndroidAssetReader.h"
#include "platform/resources/FileAssetReader.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

// The NDK stand-in: a package whose assets are a map of names to bytes. An asset whose bytes
// are "<fail>" reports a read error after its first chunk.
struct AAssetManager {
    // Sorted by name, so a folder's files are handed out in that order too.
    std::map<std::string, std::string> files;
    // Counts successful opens alone: a name that is not in the map leaves it as it was.
    int opened = 0;
    int closed = 0;
};
struct AAsset {
    // Not owned. The manager must outlive the asset, because closing the asset writes to the
    // manager's counter.
    AAssetManager* owner;
    std::string bytes;
    // Offset of the next byte to hand out.
    size_t at = 0;
};

extern "C" AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int) {
    auto file = mgr->files.find(filename);
    if (file == mgr->files.end())
        return nullptr;
    ++mgr->opened;
    return new AAsset{mgr, file->second};  // freed by AAsset_close, as the NDK's are
}

extern "C" int AAsset_read(AAsset* asset, void* buf, size_t count) {
    // For "<fail>" the first call copies one byte and moves the offset to 1, and the second call
    // lands here. The reader has therefore already received data when the error comes.
    if (asset->bytes == "<fail>" && asset->at > 0)
        return -1;
    // At the end of the bytes this is 0, which the caller sees as the end of the asset; an empty
    // asset gives 0 at once.
    size_t n = std::min(count, asset->bytes.size() - asset->at);
    if (asset->bytes == "<fail>")
        n = 1;
    std::memcpy(buf, asset->bytes.data() + asset->at, n);
    asset->at += n;
    return static_cast<int>(n);
}

extern "C" void AAsset_close(AAsset* asset) {
    ++asset->owner->closed;
    delete asset;
}

// An asset whose bytes are "<huge>" says it is larger than any asset may be.
extern "C" long long AAsset_getLength64(AAsset* asset) {
    // The claimed length is 2 to the 40th bytes while the asset really holds six, so a reader can
    // refuse it from the length alone.
    return asset->bytes == "<huge>" ? (1ll << 40) : static_cast<long long>(asset->bytes.size());
}

struct AAssetDir {
    std::vector<std::string> files;
    size_t next = 0;
};

// Like the NDK's: the files directly inside the folder, never its sub-folders.
extern "C" AAssetDir* AAssetManager_openDir(AAssetManager* mgr, const char* dirName) {
    // A folder that matches nothing gives an empty listing, not null.
    auto* dir = new AAssetDir;  // freed by AAssetDir_close, as the NDK's are
    const std::string prefix = std::string(dirName) + "/";
    for (const auto& [name, bytes] : mgr->files) {
        // With the prefix "Sound/", "Sound/a.wav" is kept as "a.wav", while "Sound/Sub/c.wav" has
        // another slash after the prefix and is left out.
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
            dir->files.push_back(name.substr(prefix.size()));
    }
    return dir;
}

extern "C" const char* AAssetDir_getNextFileName(AAssetDir* dir) {
    // The pointer leads into a string owned by the listing, so it is good until AAssetDir_close.
    // Null marks the end.
    return dir->next < dir->files.size() ? dir->files[dir->next++].c_str() : nullptr;
}

extern "C" void AAssetDir_close(AAssetDir* dir) {
    delete dir;
}

namespace hh {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::WriteBytes;

// Names that must never be read, whatever the reader.
const char* const kUnsafeNames[] = {"",
                                    "../secret.txt",
                                    "Configs/../../secret.txt",
                                    "/etc/passwd",
                                    "\\windows",
                                    "C:/boot.ini",
                                    "a/..\\..\\b"};

TEST(AssetReaderTest, NamesThatCouldLeaveTheAssetsFolderAreUnsafe) {
    for (const char* name : kUnsafeNames)
        EXPECT_FALSE(AssetReader::IsSafeName(name)) << name;
    // The length is given because a plain C string would end at the NUL and test the harmless name
    // "a" instead.
    EXPECT_FALSE(AssetReader::IsSafeName(std::string_view("a\0b", 3)));
    // Two dots matter only when they are a whole part of the path, so "..a" and "b.." pass.
    for (const char* name : {"a.txt", "Configs/CN/vrn_config.properties", "..a/b..", "a/./b"})
        EXPECT_TRUE(AssetReader::IsSafeName(name)) << name;
}

// Lays out a scratch folder with the assets folder inside it and a secret file beside that folder,
// so "outside" is simply the parent of "assets". The members are built in the order they are
// declared, which means the reader gets its path before the constructor body creates the folder.
class FileAssetReaderTest : public ::testing::Test {
protected:
    FileAssetReaderTest() {
        fs::create_directories(assets / "Configs" / "CN");
        WriteBytes(assets / "Configs" / "CN" / "vrn_config.properties", "app_name=x\n");
        WriteBytes(outside / "secret.txt", "secret");
    }

    // Declared first because the paths below are made from it; it is also destroyed last.
    ScratchDir dir;
    fs::path assets = dir / "assets";
    fs::path outside = dir.Path();
    FileAssetReader reader{assets};
};

TEST_F(FileAssetReaderTest, ReadsARegularFileByItsNameInsideTheFolder) {
    // The length of 4 keeps the NUL and the byte after it, which shows that contents are not
    // treated as C strings.
    WriteBytes(assets / "bin.dat", std::string("a\0b\xff", 4));
    AssetRead read = reader.Read("Configs/CN/vrn_config.properties");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.bytes, "app_name=x\n");
    EXPECT_EQ(*reader.Read("bin.dat").bytes, std::string("a\0b\xff", 4));
    WriteBytes(assets / "empty.txt", "");
    EXPECT_EQ(*reader.Read("empty.txt").bytes, "");
}

TEST_F(FileAssetReaderTest, MissingFilesFoldersAndEscapesGiveAReason) {
    // Both links have ordinary names, so a check of the name alone would let them through; the
    // refusal has to come from where the path really leads.
    fs::create_directory_symlink(outside, assets / "link_out");
    fs::create_symlink(outside / "secret.txt", assets / "secret_link.txt");
    fs::create_directories(assets / "inner");
    WriteBytes(assets / "inner" / "kept.txt", "kept");
    fs::create_symlink(assets / "inner" / "kept.txt", assets / "kept_link.txt");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"Configs/CN/none.properties", "no such file"},
        {"Configs/CN", "not a regular file"},
        {"../secret.txt", "refused"},
        {"link_out/secret.txt", "refused: the file lies outside"},
        {"secret_link.txt", "refused: the file lies outside"},
    };
    for (const Case& c : cases) {
        AssetRead read = reader.Read(c.name);
        EXPECT_FALSE(read) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
    // A link that stays inside the folder is an ordinary file.
    EXPECT_EQ(reader.Read("kept_link.txt").bytes, "kept");
    // Listing and asking follow the same rule: only what Read would read.
    EXPECT_EQ(reader.List("inner"), (std::vector<std::string>{"inner/kept.txt"}));
    // The folder behind the link does hold files, yet none are listed, since Read would refuse
    // them.
    EXPECT_EQ(reader.List("link_out"), std::vector<std::string>{});
    EXPECT_TRUE(reader.Has("inner/kept.txt"));
    EXPECT_FALSE(reader.Has("secret_link.txt"));
    EXPECT_FALSE(reader.Has("inner"));
}

TEST_F(FileAssetReaderTest, TheDefaultReaderFollowsTheAssetsFolder) {
    Resources::SetRoot(assets);
    EXPECT_EQ(AssetReader::Current().Read("Configs/CN/vrn_config.properties").bytes,
              "app_name=x\n");

    // Overriding Read is enough to make a reader.
    struct Fixed : AssetReader {
        AssetRead Read(std::string_view) const override { return AssetRead::Bytes("fixed"); }
    };
    AssetReader::SetCurrent(std::make_unique<Fixed>());
    EXPECT_EQ(AssetReader::Current().Read("anything").bytes, "fixed");
    // Null brings back the default reader, which finds no file called "anything" in the assets
    // folder.
    AssetReader::SetCurrent(nullptr);
    EXPECT_EQ(AssetReader::Current().Read("anything").bytes, std::nullopt);
    // Undoes the root set above, so later tests do not look in a scratch folder that is gone.
    Resources::SetRoot({});
}

TEST(AndroidAssetReaderTest, ReadsWholeAssetsInChunksAndClosesEveryOne) {
    AAssetManager package;
    // 102407 bytes: too large for one small buffer, and the extra 7 leave a last chunk that is
    // only partly filled.
    std::string big(100 * 1024 + 7, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31);
    package.files = {{"Configs/CN/vrn_config.properties", "app_name=x\n"},
                     {"big.bin", big},
                     {"empty.txt", ""},
                     {"broken.bin", "<fail>"}};
    AndroidAssetReader reader(&package);
    EXPECT_EQ(reader.Read("Configs/CN/vrn_config.properties").bytes, "app_name=x\n");
    EXPECT_EQ(reader.Read("big.bin").bytes, big);
    EXPECT_EQ(reader.Read("empty.txt").bytes, "");

    AssetRead broken = reader.Read("broken.bin");
    EXPECT_FALSE(broken);
    // The byte delivered before the failure must not come back as a short but valid asset.
    EXPECT_EQ(broken.error, "read error");
    AssetRead missing = reader.Read("Configs/GB/vrn_config.properties");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("no such file"), std::string::npos);
    // Three good assets and the broken one were opened; the absent one gave no handle. Equal
    // counts show that the failed read closed its asset as well.
    EXPECT_EQ(package.opened, 4);
    EXPECT_EQ(package.closed, 4);

    for (const char* name : kUnsafeNames)
        EXPECT_FALSE(reader.Read(name)) << name;
    EXPECT_EQ(package.opened, 4);  // refused before the package is asked
    // A reader without a package reports a failed read instead of using the null pointer.
    EXPECT_FALSE(AndroidAssetReader(nullptr).Read("empty.txt"));
}

TEST(AndroidAssetReaderTest, ListsAFoldersFilesKnowsWhatItHasAndRefusesTheOversized) {
    AAssetManager package;
    package.files = {{"Sound/b.wav", "b"},
                     {"Sound/a.wav", "a"},
                     {"Sound/Sub/c.wav", "c"},
                     {"huge.png", "<huge>"}};
    AndroidAssetReader reader(&package);
    // The package hands out bare file names, and List puts the folder back in front so that the
    // results can be passed to Read.
    EXPECT_EQ(reader.List("Sound"), (std::vector<std::string>{"Sound/a.wav", "Sound/b.wav"}));
    EXPECT_TRUE(reader.List("None").empty());
    EXPECT_TRUE(reader.List("../Sound").empty());
    EXPECT_TRUE(reader.Has("Sound/a.wav"));
    EXPECT_FALSE(reader.Has("Sound/none.wav"));
    AssetRead huge = reader.Read("huge.png");
    EXPECT_EQ(huge.problem, AssetProblem::ReadFailed);
    EXPECT_NE(huge.error.find("larger than"), std::string::npos) << huge.error;
    // Covers the handle of the refused huge asset too.
    EXPECT_EQ(package.opened, package.closed);
}

}  // namespace
}  // namespace hh
