#pragma once
// ProjectSettings: the project-wide table in <assets>/project.json that scene data needs,
// today the 32 layer names ({"layers": ["Default", ..., index = position]}). Other keys of the
// file belong to other services and are ignored here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

class ProjectSettings {
public:
    static constexpr int kLayerCount = 32;

    // The built-in layers: "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI".
    ProjectSettings();

    // Reads <assetsRoot>/project.json. A missing file gives the built-in layers; a file that
    // does not parse, or whose "layers" is not a list of at most 32 strings, gives nullopt
    // and a message naming the file in error.
    static std::optional<ProjectSettings> Load(const std::filesystem::path& assetsRoot,
                                               std::string& error);
    // The same for the file's text; fileName is used in messages.
    static std::optional<ProjectSettings> FromText(std::string_view text,
                                                   const std::string& fileName, std::string& error);
    // The assets folder: $HH_ASSETS when set, else "assets" below the working directory.
    static std::filesystem::path DefaultAssetsRoot();

    // Always kLayerCount entries; unnamed layers are "".
    const std::vector<std::string>& layerNames() const { return layers_; }
    void SetLayerNames(std::vector<std::string> names);
    // Index of the layer with this name, or -1 (also for "").
    int LayerIndex(std::string_view name) const;
    // The project.json that Load did not find (its built-in layers stand in), else empty:
    // messages about an unknown layer name it, since it is what names the layers.
    const std::string& missingFile() const { return missingFile_; }

private:
    std::vector<std::string> layers_;
    std::string missingFile_;
};

}  // namespace hh
