#include "sdk/config/VRNFileTools.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/resources/Resources.h"
#include "sdk/config/VRNDebugger.h"

namespace hh::Varno {
namespace {

constexpr std::string_view kJarScheme = "jar:file://";
constexpr std::string_view kAssetsInPackage = "!/assets/";
constexpr std::string_view kFileScheme = "file://";

std::filesystem::path& DataPathOverride() {
    static std::filesystem::path path;
    return path;
}

// The local file behind a URL. The desktop has no package: the part before "!/assets/" is the
// folder that holds the packed files as they are.
std::optional<std::filesystem::path> LocalFileOf(std::string_view url) {
    if (url.starts_with(kJarScheme)) {
        url.remove_prefix(kJarScheme.size());
        size_t split = url.find(kAssetsInPackage);
        if (split == std::string_view::npos)
            return std::nullopt;
        return std::filesystem::path(url.substr(0, split)) /
               url.substr(split + kAssetsInPackage.size());
    }
    if (url.starts_with(kFileScheme))
        return std::filesystem::path(url.substr(kFileScheme.size()));
    return std::nullopt;
}

}  // namespace

std::string VRNFileTools::ApplicationDataPath() {
    const std::filesystem::path& path = DataPathOverride();
    return (path.empty() ? Resources::Root() : path).string();
}

void VRNFileTools::SetApplicationDataPath(std::filesystem::path path) {
    DataPathOverride() = std::move(path);
}

std::string VRNFileTools::GetFileURL(std::string_view fileName) {
    return std::string(kJarScheme) + ApplicationDataPath() + std::string(kAssetsInPackage) +
           std::string(fileName);
}

std::string VRNFileTools::EngineWebRequestFile(std::string_view fileName) {
    std::string url = GetFileURL(fileName);
    VRNDebugger::LogError(
        "Make sure the SDK config file is in the project's StreamingAssets/Configs folder, "
        "url : " +
        url);
    std::optional<std::filesystem::path> file = LocalFileOf(url);
    if (!file)
        return {};
    std::ifstream in(*file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace hh::Varno
