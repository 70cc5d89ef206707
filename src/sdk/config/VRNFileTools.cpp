/*
 * Builds the paths and URLs of files packed with the application and reads those files through the
 * current AssetReader. The URL serves only for log lines; the read itself uses the name inside the
 * assets. One overridable data path, kept in a function-local static, feeds both the URL and the
 * stripping of full paths, so an override must be set before paths are built from it.
 */
#include "sdk/config/VRNFileTools.h"

#include "platform/resources/AssetReader.h"
#include "platform/resources/Resources.h"
#include "sdk/config/VRNDebugger.h"

namespace hh::Varno {
namespace {

constexpr std::string_view kJarScheme = "jar:file://";
constexpr std::string_view kAssetsInPackage = "!/assets/";

std::filesystem::path& DataPathOverride() {
    static std::filesystem::path path;
    return path;
}

// The name inside the assets of a path that starts with the data path.
std::string_view PackedName(std::string_view path) {
    // With data path "/app/base.apk", "/app/base.apk/Configs/a.txt" becomes "Configs/a.txt"; a
    // plain name passes unchanged. The slash in base keeps "/app/base.apk2/a" from matching. The
    // result views the caller's text, not base, so it outlives this function.
    const std::string base = VRNFileTools::ApplicationDataPath() + "/";
    if (path.starts_with(base))
        path.remove_prefix(base.size());
    return path;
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

std::optional<std::string> VRNFileTools::ReadPackedFile(std::string_view path, std::string& reason,
                                                        bool* missing) {
    AssetRead read = AssetReader::Current().Read(PackedName(path));
    if (missing != nullptr)
        *missing = read.problem == AssetProblem::Missing;
    // Overwritten on success too, so callers must judge by the returned optional and not by
    // reason.
    reason = read.error;
    return std::move(read.bytes);
}

std::string VRNFileTools::EngineWebRequestFile(std::string_view fileName) {
    std::string url = GetFileURL(fileName);
    // Written before the read and whatever its outcome, so this error line alone does not mean
    // that the file failed to load.
    VRNDebugger::LogError(
        "Make sure the SDK config file is in the game's assets/Configs folder, "
        "url : " +
        url);
    std::string reason;
    std::optional<std::string> text = ReadPackedFile(fileName, reason);
    if (!text) {
        VRNDebugger::LogError("EngineWebRequestFile: cannot read '" + std::string(fileName) +
                              "': " + reason);
        return {};
    }
    return std::move(*text);
}

}  // namespace hh::Varno
