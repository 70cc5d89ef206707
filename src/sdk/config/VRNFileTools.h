#pragma once
// Files packed with the application. On Android the assets sit inside the package (their URL
// is "jar:file://" + package + "!/assets/" + name); the desktop build keeps them unpacked in
// the assets folder. Either way they are read through AssetReader::Current().

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hh::Varno {

class VRNFileTools {
public:
    // The application's data path, as paths and URLs in log lines show it: the assets folder
    // (Resources::Root) unless overridden (Android's start-up code sets the package's path).
    static std::string ApplicationDataPath();
    // Overrides the data path; an empty path goes back to the default. Main thread only.
    static void SetApplicationDataPath(std::filesystem::path path);

    // "jar:file://" + data path + "!/assets/" + fileName.
    static std::string GetFileURL(std::string_view fileName);
    // Reads the packed file fileName (a name inside the assets, such as
    // "Configs/CN/vrn_config.properties") and returns its text, blocking until the read is
    // done. Writes an error line first that reminds the developer where the file must be. A
    // file that cannot be read gives the empty string and an error line naming it and why.
    static std::string EngineWebRequestFile(std::string_view fileName);

    // The packed file behind a path below the data path (data path + "/" + name) or a plain
    // name inside the assets; std::nullopt with reason set when it cannot be read, missing
    // telling a file that is not there from other failures.
    static std::optional<std::string> ReadPackedFile(std::string_view path, std::string& reason,
                                                     bool* missing = nullptr);
};

}  // namespace hh::Varno
