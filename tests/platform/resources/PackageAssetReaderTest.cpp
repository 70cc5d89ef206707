/*
 * Writes real zip packages with libzip into a scratch folder and checks what PackageAssetReader
 * gives back for them. Most tests go through the fixture's Open, which writes the entries and then
 * opens the package. Those that need a damaged file or expect opening to fail call
 * PackageAssetReader::Open themselves. Failures are checked by their problem code, their message
 * or both, so changing the wording of a message can break these tests.
 */
#include "platform/resources/PackageAssetReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <thread>

#include "platform/resources/AssetFile.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::WriteBytes;

// Writes a package with libzip: each entry's bytes, how it is stored, and its Unix mode.
struct Entry {
    std::string name;
    std::string bytes;
    // True stores the bytes as they are, false deflates them.
    bool stored = true;
    // File type and permissions together; the type bits are what make an entry a link.
    unsigned mode = S_IFREG | 0644;
};

// A failed ASSERT leaves this function but not the test that called it, so callers still check the
// reader they get.
void WritePackage(const fs::path& path, const std::vector<Entry>& entries) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const Entry& e : entries) {
        zip_int64_t index;
        // A name ending in a slash becomes a folder entry, which has no bytes to add.
        if (!e.name.empty() && e.name.back() == '/') {
            index = zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip keeps the buffer until zip_close; the entries outlive it.
            zip_source_t* source = zip_source_buffer(zip, e.bytes.data(), e.bytes.size(), 0);
            index = zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            zip_set_file_compression(zip, index, e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        }
        ASSERT_GE(index, 0) << e.name;
        // Unix modes live in the upper 16 bits of the attributes: a link with mode 0777 is 0xA1FF,
        // stored as 0xA1FF0000.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, e.mode << 16);
    }
    // The package is written out here, so the entries' bytes must still be alive at this point.
    ASSERT_EQ(zip_close(zip), 0);
}

class PackageAssetReaderTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The reader may
    // be null, so tests check it before use.
    std::unique_ptr<PackageAssetReader> Open(const std::vector<Entry>& entries) {
        WritePackage(package, entries);
        std::string error;
        auto reader = PackageAssetReader::Open(package.string(), error);
        EXPECT_TRUE(reader) << error;
        return reader;
    }

    ScratchDir dir;
    fs::path package = dir / "game.zip";
};

TEST_F(PackageAssetReaderTest, ReadsEveryEntryUnderAssetsByItsName) {
    const std::string wav(3000, '\x7f');
    auto reader = Open({{"assets/scenes/game.json", "{\"objects\": []}", false},
                        {"assets/Sound/\xe4\xbd\xbf\xe7\x94\xa8.wav", wav},
                        {"assets/empty.txt", ""},
                        {"AndroidManifest.xml", "<manifest/>"}});
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Read("scenes/game.json").bytes, "{\"objects\": []}");
    EXPECT_EQ(reader->Read("Sound/\xe4\xbd\xbf\xe7\x94\xa8.wav").bytes, wav);
    EXPECT_EQ(reader->Read("empty.txt").bytes, "");
    // Only the assets folder of the package is the game's.
    EXPECT_EQ(reader->Read("../AndroidManifest.xml").problem, AssetProblem::Refused);
    // The entry is in the package, but names are looked up under "assets/", where there is none
    // like it.
    EXPECT_EQ(reader->Read("AndroidManifest.xml").problem, AssetProblem::Missing);
}

TEST_F(PackageAssetReaderTest, WhatIsNotARegularEntryWithinTheLimitGivesAReason) {
    // The link's bytes are its target path, as zip files keep links. The huge entry is one byte
    // over the limit and is deflated, so its zeros take little room on disk while its unpacked
    // size is still too large.
    auto reader = Open({{"assets/Configs/", ""},
                        {"assets/Configs/CN/a.properties", "a=1\n"},
                        {"assets/link.txt", "/etc/passwd", true, S_IFLNK | 0777},
                        {"assets/huge.bin", std::string(AssetFile::kMaxBytes + 1, '\0'), false}});
    ASSERT_TRUE(reader);
    struct Case {
        const char* name;
        AssetProblem problem;
        const char* reason;
    };
    const Case cases[] = {
        {"none.json", AssetProblem::Missing, "no such file in '"},
        {"Configs", AssetProblem::NotAFile, "not a regular file"},
        {"link.txt", AssetProblem::NotAFile, "a stored link"},
        {"huge.bin", AssetProblem::ReadFailed, "larger than 67108864 bytes"},
        {"/etc/passwd", AssetProblem::Refused, "refused"},
    };
    for (const Case& c : cases) {
        AssetRead read = reader->Read(c.name);
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(read.problem, c.problem) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
    EXPECT_EQ(reader->Read("Configs/CN/a.properties").bytes, "a=1\n");
    // Listing and asking follow the same rule: only what Read would read.
    EXPECT_EQ(reader->List("Configs/CN"), (std::vector<std::string>{"Configs/CN/a.properties"}));
    // The folder holds just a sub-folder, and listing does not go down into it.
    EXPECT_EQ(reader->List("Configs"), std::vector<std::string>{});
    EXPECT_TRUE(reader->Has("Configs/CN/a.properties"));
    EXPECT_FALSE(reader->Has("link.txt"));
    EXPECT_FALSE(reader->Has("Configs"));
}

TEST_F(PackageAssetReaderTest, ADamagedEntryIsAnErrorNotWrongBytes) {
    // Stored without compression, so a changed byte leaves the sizes right and cannot upset
    // unpacking; the checksum is what gives it away.
    const std::string bytes(64, 'x');
    WritePackage(package, {{"assets/a.txt", bytes}});
    // The stored bytes sit right after the local header and its name: change one of them.
    std::fstream f(package, std::ios::in | std::ios::out | std::ios::binary);
    // A local header has 30 fixed bytes and the name has 12, so the data starts at 42 and this
    // lands on 52, the eleventh 'x'.
    f.seekp(30 + std::string("assets/a.txt").size() + 10);
    f.put('y');
    // Closing flushes the changed byte to disk before the package is opened.
    f.close();
    std::string error;
    auto reader = PackageAssetReader::Open(package.string(), error);
    // Opening succeeds despite the damage, which comes to light when the entry is read.
    ASSERT_TRUE(reader) << error;
    AssetRead read = reader->Read("a.txt");
    EXPECT_EQ(read.problem, AssetProblem::ReadFailed);
    EXPECT_NE(read.error.find("damaged in the package"), std::string::npos) << read.error;
}

TEST_F(PackageAssetReaderTest, APackageThatCannotBeUsedIsRefusedNamingIt) {
    WriteBytes(dir / "notes.txt", "not a zip");
    fs::create_directories(dir / "folder.zip");
    // Opening a pipe for reading waits for a writer, so this case would hang if the reader opened
    // the path before looking at its type.
    ASSERT_EQ(mkfifo((dir / "pipe.zip").c_str(), 0600), 0);
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {{dir / "none.zip", "no assets package at"},
                          {dir / "folder.zip", "is not a regular file"},
                          {dir / "pipe.zip", "is not a regular file"},
                          {dir / "notes.txt", "cannot be read: Not a zip archive"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(PackageAssetReader::Open(c.path.string(), error), nullptr) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The message has to name the path, so that whoever reads it knows which package was
        // meant.
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    }
}

TEST_F(PackageAssetReaderTest, ThreadsReadingAtOnceAllGetTheirBytes) {
    std::vector<Entry> entries;
    // Each entry has its own letter and its own length, from 5000 to 5007 bytes, so bytes mixed up
    // between threads cannot compare equal.
    for (int i = 0; i < 8; ++i)
        entries.push_back({"assets/f" + std::to_string(i), std::string(5000 + i, 'a' + i), false});
    auto reader = Open(entries);
    ASSERT_TRUE(reader);
    std::vector<std::thread> threads;
    // Each thread writes to its own element, so the counts need no lock.
    std::vector<int> right(8, 0);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            // Repeated so that reads from different threads are likely to overlap; each correct
            // read adds 1, up to 20.
            for (int k = 0; k < 20; ++k)
                right[i] += reader->Read("f" + std::to_string(i)).bytes == entries[i].bytes;
        });
    // The threads use the reader, the entries and the counts by reference, so they must end before
    // the counts are checked.
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(right[i], 20) << i;
}

}  // namespace
}  // namespace hh
