#include "platform/resources/FileAssetReader.h"

#include <algorithm>

#include "platform/resources/AssetFile.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace fs = std::filesystem;

namespace {

// True when path, with every link resolved, lies inside folder (also resolved).
bool StaysInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    if (ec)
        return false;
    fs::path base = fs::canonical(folder, ec);
    if (ec)
        return false;
    auto [baseEnd, realAt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return baseEnd == base.end();
}

}  // namespace

FileAssetReader::FileAssetReader(fs::path root) : root_(std::move(root)) {}

fs::path FileAssetReader::Root() const {
    return root_.empty() ? Resources::Root() : root_;
}

AssetRead FileAssetReader::Read(std::string_view name) const {
    if (!IsSafeName(name))
        return AssetRead::Failed(AssetProblem::Refused,
                                 "refused: names must stay inside the assets folder");
    const fs::path root = Root();
    const fs::path file = root / fs::path(std::string(name));
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status))
        return AssetRead::Failed(AssetProblem::Missing, "no such file in '" + root.string() + "'");
    if (!fs::is_regular_file(status))
        return AssetRead::Failed(AssetProblem::NotAFile, "not a regular file");
    if (!StaysInside(file, root))
        return AssetRead::Failed(AssetProblem::Refused,
                                 "refused: the file lies outside the assets folder");
    std::string error;
    std::optional<std::string> bytes = AssetFile::Read(file, error);
    if (!bytes)
        return AssetRead::Failed(AssetProblem::ReadFailed, error);
    return AssetRead::Bytes(std::move(*bytes));
}

}  // namespace hh
