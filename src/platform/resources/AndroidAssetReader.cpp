/*
 * Reads, probes and lists packed files through the NDK's asset manager. Read, Has and List first
 * turn away unsafe names and a null manager, then copy the name into a string, because the NDK
 * wants a NUL-terminated path and a string_view need not end in one. The opened asset or folder
 * sits in a handle that closes it on each way out.
 */
#include "platform/resources/AndroidAssetReader.h"

#if defined(__ANDROID__) || defined(HH_FAKE_NDK_ASSETS)

#include <algorithm>
#include <memory>

#include "platform/resources/AssetFile.h"

namespace hh {
namespace {

// unique_ptr calls its deleter for non-null pointers only, so a failed open is not closed.
struct AssetCloser {
    void operator()(AAsset* asset) const { AAsset_close(asset); }
};
using AssetHandle = std::unique_ptr<AAsset, AssetCloser>;

struct DirCloser {
    void operator()(AAssetDir* dir) const { AAssetDir_close(dir); }
};
using DirHandle = std::unique_ptr<AAssetDir, DirCloser>;

constexpr size_t kChunk = 16 * 1024;

}  // namespace

AndroidAssetReader::AndroidAssetReader(AAssetManager* manager) : manager_(manager) {}

AssetRead AndroidAssetReader::Read(std::string_view name) const {
    if (!IsSafeName(name))
        return AssetRead::Failed(AssetProblem::Refused,
                                 "refused: names must stay inside the assets folder");
    if (manager_ == nullptr)
        return AssetRead::Failed(AssetProblem::Missing, "no asset manager");
    // The asset manager opens files only (a folder gives no asset), by their path in assets/.
    const std::string path(name);
    AssetHandle asset(AAssetManager_open(manager_, path.c_str(), AASSET_MODE_STREAMING));
    if (!asset)
        return AssetRead::Failed(AssetProblem::Missing, "no such file in the package's assets");
    // The length serves for the limit and the reservation; the result's size comes from the bytes
    // actually read. A length of zero or less reserves nothing.
    const long long length = AAsset_getLength64(asset.get());
    if (length > static_cast<long long>(AssetFile::kMaxBytes))
        return AssetRead::Failed(
            AssetProblem::ReadFailed,
            "larger than " + std::to_string(AssetFile::kMaxBytes) + " bytes, not read");
    std::string bytes;
    bytes.reserve(length > 0 ? static_cast<size_t>(length) : 0);
    char chunk[kChunk];
    for (;;) {
        // A positive result is the number of bytes copied, which may be less than the chunk; zero
        // is the end and a negative value an error. With full chunks, 40000 bytes arrive as 16384,
        // 16384 and 7232, then 0.
        int got = AAsset_read(asset.get(), chunk, sizeof chunk);
        if (got < 0)
            return AssetRead::Failed(AssetProblem::ReadFailed, "read error");
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return AssetRead::Bytes(std::move(bytes));
}

bool AndroidAssetReader::Has(std::string_view name) const {
    if (!IsSafeName(name) || manager_ == nullptr)
        return false;
    const std::string path(name);
    // The temporary handle closes the asset again before the function returns.
    return AssetHandle(AAssetManager_open(manager_, path.c_str(), AASSET_MODE_UNKNOWN)) != nullptr;
}

std::vector<std::string> AndroidAssetReader::List(std::string_view folder) const {
    std::vector<std::string> names;
    if (!IsSafeName(folder) || manager_ == nullptr)
        return names;
    // The asset manager lists the files of a folder, never its sub-folders.
    const std::string path(folder);
    DirHandle dir(AAssetManager_openDir(manager_, path.c_str()));
    if (!dir)
        return names;
    // The returned name belongs to the directory handle and may not survive the next call, so it
    // is copied at once, with the folder put in front.
    while (const char* file = AAssetDir_getNextFileName(dir.get()))
        names.push_back(path + "/" + file);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace hh

#endif
