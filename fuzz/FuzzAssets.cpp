/*
 * Resolves the assets root, the layer names and the scratch folder once per process, each in a
 * function-local static built on first use, so a later change to HH_ASSETS or project.json goes
 * unseen. WriteScratchFile goes through ScratchRoot, so the folder is made before the first write.
 */
#include "FuzzAssets.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/data/ProjectSettings.h"

namespace hh::fuzz {
namespace fs = std::filesystem;

const fs::path& AssetsRoot() {
    static const fs::path root = [] {
        const char* env = std::getenv("HH_ASSETS");
        // An empty HH_ASSETS counts as unset.
        return env != nullptr && *env != '\0' ? fs::path(env) : fs::path(HH_FUZZ_ASSETS);
    }();
    return root;
}

const std::vector<std::string>& GameLayers() {
    static const std::vector<std::string> layers = [] {
        std::string error;
        auto settings = ProjectSettings::Load(AssetsRoot(), error);
        // If the settings fail to load, the error text is dropped and a default-constructed
        // ProjectSettings supplies the layers.
        return settings ? settings->layerNames() : ProjectSettings().layerNames();
    }();
    return layers;
}

namespace {

// The process's own scratch folder, removed with everything in it when the process exits.
class ScratchFolder {
public:
    // Process 4711 gets hh-fuzz-4711, so fuzzers running side by side keep apart.
    ScratchFolder() : path_(fs::temp_directory_path() / ("hh-fuzz-" + std::to_string(getpid()))) {
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload that does not throw: an exception leaving a destructor would end the
        // process.
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

const fs::path& ScratchRoot() {
    static const ScratchFolder folder;
    return folder.path();
}

void WriteScratchFile(std::string_view relative, std::string_view text) {
    fs::path file = ScratchRoot() / relative;
    fs::create_directories(file.parent_path());
    // Truncation keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace hh::fuzz
