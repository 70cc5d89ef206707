/*
 * Holds the one installed reader and checks asset names. Current returns the reader given to
 * SetCurrent, or else a fallback chosen at build time.
 */
#include "platform/resources/AssetReader.h"

#include "platform/resources/FileAssetReader.h"

namespace hh {
namespace {

#if defined(__ANDROID__)
// Until the start-up code hands over the activity's asset manager nothing can be read.
class NoAssetReader : public AssetReader {
public:
    AssetRead Read(std::string_view) const override {
        return AssetRead::Failed(AssetProblem::Missing, "no asset manager has been installed yet");
    }
};
using DefaultReader = NoAssetReader;
#else
using DefaultReader = FileAssetReader;
#endif

std::unique_ptr<AssetReader>& Installed() {
    static std::unique_ptr<AssetReader> reader;
    return reader;
}

}  // namespace

// The reference is good until SetCurrent replaces the installed reader, which destroys the old
// one.
const AssetReader& AssetReader::Current() {
    static const DefaultReader fallback;
    const std::unique_ptr<AssetReader>& reader = Installed();
    if (reader)
        return *reader;
    return fallback;
}

void AssetReader::SetCurrent(std::unique_ptr<AssetReader> reader) {
    Installed() = std::move(reader);
}

bool AssetReader::IsSafeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return false;
    if (name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;  // a drive letter
    // Checks each part between slashes of either kind: "Sound/../x" fails at its second part,
    // while "a..b" passes because a part must equal ".." exactly. After the last part start
    // becomes size + 1, which ends the loop; a trailing slash just gives one empty part.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace hh
