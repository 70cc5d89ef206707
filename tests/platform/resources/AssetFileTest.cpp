// Only regular files of a bounded size are read.

#include "platform/resources/AssetFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/ScratchDir.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// A reader that opened the pipe or read /dev/zero to its end would hang here instead of failing,
// so the kind of file has to be settled before any read.
TEST(AssetFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    test::ScratchDir dir;
    const fs::path file = dir / "small.json";
    test::WriteBytes(file, "0123456789");
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // would block a plain read for ever

    std::string error;
    EXPECT_EQ(AssetFile::Read(file, error), "0123456789");
    // The file holds exactly 10 bytes: a limit of 10 lets it through and the limit of 9 below
    // refuses it, so the limit itself is allowed.
    EXPECT_EQ(AssetFile::Read(file, error, 10), "0123456789");

    struct Refused {
        fs::path file;
        std::uintmax_t limit;
        const char* reason;
    };
    const Refused refused[] = {
        {file, 9, "is larger than 9 bytes"},
        {dir.Path(), AssetFile::kMaxBytes, "is a folder, not a file"},
        {fifo, AssetFile::kMaxBytes, "is not a regular file"},
        {"/dev/zero", AssetFile::kMaxBytes, "is not a regular file"},
        {dir / "missing.json", AssetFile::kMaxBytes, "no file"},
    };
    for (const Refused& r : refused) {
        // Cleared for each row, so that a reason left by the row before cannot satisfy the search
        // below.
        error.clear();
        EXPECT_FALSE(AssetFile::Read(r.file, error, r.limit)) << r.file;
        EXPECT_NE(error.find(r.reason), std::string::npos) << r.file << ": " << error;
    }
}

}  // namespace
}  // namespace hh
