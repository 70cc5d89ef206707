#include "platform/data/ProjectSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace hh {

ProjectSettings::ProjectSettings() {
    SetLayerNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"});
}

void ProjectSettings::SetLayerNames(std::vector<std::string> names) {
    layers_ = std::move(names);
    layers_.resize(kLayerCount);
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    if (name.empty())
        return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layers_[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

std::filesystem::path ProjectSettings::DefaultAssetsRoot() {
    const char* env = std::getenv("HH_ASSETS");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path("assets");
}

std::optional<ProjectSettings> ProjectSettings::Load(const std::filesystem::path& assetsRoot,
                                                     std::string& error) {
    std::filesystem::path file = assetsRoot / "project.json";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ProjectSettings();
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromText(text, file.string(), error);
}

std::optional<ProjectSettings> ProjectSettings::FromText(std::string_view text,
                                                         const std::string& fileName,
                                                         std::string& error) {
    ProjectSettings settings;
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = fileName + ": not a JSON object";
        return std::nullopt;
    }
    auto layers = json.find("layers");
    if (layers == json.end())
        return settings;
    bool valid = layers->is_array() && layers->size() <= kLayerCount;
    std::vector<std::string> names;
    for (size_t i = 0; valid && i < layers->size(); ++i) {
        valid = (*layers)[i].is_string();
        if (valid)
            names.push_back((*layers)[i].get<std::string>());
    }
    if (!valid) {
        error = fileName + ": layers: expected a list of at most 32 layer names";
        return std::nullopt;
    }
    settings.SetLayerNames(std::move(names));
    return settings;
}

}  // namespace hh
