#include "platform/resources/AndroidAssetReader.h"

#if defined(__ANDROID__) || defined(HH_FAKE_NDK_ASSETS)

#include <memory>

namespace hh {
namespace {

struct AssetCloser {
    void operator()(AAsset* asset) const { AAsset_close(asset); }
};
using AssetHandle = std::unique_ptr<AAsset, AssetCloser>;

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
    std::string bytes;
    char chunk[kChunk];
    for (;;) {
        int got = AAsset_read(asset.get(), chunk, sizeof chunk);
        if (got < 0)
            return AssetRead::Failed(AssetProblem::ReadFailed, "read error");
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return AssetRead::Bytes(std::move(bytes));
}

}  // namespace hh

#endif
