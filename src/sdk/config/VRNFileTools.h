#pragma once
// Files packed with the application. On Android the assets sit inside the package and are read
// through a "jar:file://" URL; the desktop build keeps them unpacked in the assets folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace hh::Varno {

class VRNFileTools {
public:
    // The application's data path: the assets folder (Resources::Root) unless overridden.
    static std::string ApplicationDataPath();
    // Overrides the data path; an empty path goes back to the default. Main thread only.
    static void SetApplicationDataPath(std::filesystem::path path);

    // "jar:file://" + data path + "!/assets/" + fileName.
    static std::string GetFileURL(std::string_view fileName);
    // Reads a packed file through its URL and returns its text, blocking until the read is
    // done. Writes an error line first that reminds the developer where the file must be.
    // An unreadable file gives the empty string.
    static std::string EngineWebRequestFile(std::string_view fileName);
};

}  // namespace hh::Varno
