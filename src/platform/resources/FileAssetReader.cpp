/*
 * Reads packed files from a folder on disk. Has, List and Read all decide through Check, which
 * tests the name, then the file's kind, then where its links lead, so a listed name has passed the
 * same test that a read applies. Each call fetches the root once and uses that value throughout,
 * since Root() may change between calls.
 */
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
    // The comparison goes part by part rather than by characters: base /a/assets against
    // /a/assets2/x differs at the last base part, so baseEnd is not the end and the answer is
    // false.
    auto [baseEnd, realAt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return baseEnd == base.end();
}

}  // namespace

FileAssetReader::FileAssetReader(fs::path root) : root_(std::move(root)) {}

fs::path FileAssetReader::Root() const {
    return root_.empty() ? Resources::Root() : root_;
}

// Why name cannot be read from root, or None when it is a regular file inside it.
AssetRead FileAssetReader::Check(const fs::path& root, std::string_view name) {
    if (!IsSafeName(name))
        return AssetRead::Failed(AssetProblem::Refused,
                                 "refused: names must stay inside the assets folder");
    const fs::path file = root / fs::path(std::string(name));
    std::error_code ec;
    // status follows links, so a link to a regular file passes the next two tests and is left for
    // StaysInside to judge.
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status))
        return AssetRead::Failed(AssetProblem::Missing, "no such file in '" + root.string() + "'");
    if (!fs::is_regular_file(status))
        return AssetRead::Failed(AssetProblem::NotAFile, "not a regular file");
    if (!StaysInside(file, root))
        return AssetRead::Failed(AssetProblem::Refused,
                                 "refused: the file lies outside the assets folder");
    return AssetRead{};
}

bool FileAssetReader::Has(std::string_view name) const {
    return Check(Root(), name).problem == AssetProblem::None;
}

std::vector<std::string> FileAssetReader::List(std::string_view folder) const {
    std::vector<std::string> names;
    if (!IsSafeName(folder))
        return names;
    const fs::path root = Root();
    std::error_code ec;
    // With the error_code forms a missing folder or a failed step ends the loop instead of
    // throwing; names gathered so far are still returned.
    for (fs::directory_iterator it(root / fs::path(std::string(folder)), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = std::string(folder) + "/" + it->path().filename().string();
        if (Check(root, name).problem == AssetProblem::None)
            names.push_back(std::move(name));
    }
    // Directory iteration order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

AssetRead FileAssetReader::Read(std::string_view name) const {
    const fs::path root = Root();
    if (AssetRead problem = Check(root, name); problem.problem != AssetProblem::None)
        return problem;
    return AssetFile::Load(root / fs::path(std::string(name)));
}

}  // namespace hh
