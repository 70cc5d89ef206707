/*
 * Builds the layer table from the project's JSON and answers name lookups on it. Load reads the
 * file and hands its text to FromText, which starts from the built-in names and replaces them only
 * when the key is there. Both return nullopt and fill in the error when the data can't be used.
 */
#include "platform/data/ProjectSettings.h"

#include <cstdlib>

#include "platform/data/DataError.h"
#include "platform/data/JsonReader.h"
#include "platform/resources/Resources.h"

namespace hh {

ProjectSettings::ProjectSettings() {
    SetLayerNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"});
}

void ProjectSettings::SetLayerNames(std::vector<std::string> names) {
    layers_ = std::move(names);
    // Pads a short list with "" and cuts a long one, so LayerIndex can visit every slot without a
    // bounds check.
    layers_.resize(kLayerCount);
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    // Unnamed slots hold "", so without this test an empty name would match the first of them,
    // slot 3 of the built-in table.
    if (name.empty())
        return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layers_[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

std::filesystem::path ProjectSettings::DefaultAssetsRoot() {
    const char* env = std::getenv("HH_ASSETS");
    // A variable that is set but empty counts as unset.
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path("assets");
}

std::optional<ProjectSettings> ProjectSettings::Load(const std::filesystem::path& assetsRoot,
                                                     std::string& error) {
    std::filesystem::path file = assetsRoot / "project.json";
    const AssetRead text = Resources::Read(file);
    // Only a missing file falls back to the built-in layers; any other read problem is reported as
    // an error.
    if (text.problem == AssetProblem::Missing) {
        ProjectSettings builtIn;
        builtIn.missingFile_ = file.string();
        return builtIn;
    }
    if (!text) {
        error = Resources::CannotRead(file, text.error);
        return std::nullopt;
    }
    return FromText(*text.bytes, file.string(), error);
}

std::optional<ProjectSettings> ProjectSettings::FromText(std::string_view text,
                                                         const std::string& fileName,
                                                         std::string& error) {
    ProjectSettings settings;
    try {
        Json json = JsonReader::Parse(text, fileName);
        std::optional<JsonReader> layers = JsonReader(json, fileName).Optional("layers");
        if (!layers)
            return settings;
        if (layers->ListSize() > kLayerCount)
            layers->Fail("expected a list of at most 32 layer names, got " +
                         std::to_string(layers->ListSize()));
        std::vector<std::string> names;
        layers->ForEachItem(
            [&](size_t, const JsonReader& name) { names.push_back(name.String()); });
        // The list replaces the whole table: ["Default", "Ground"] leaves slots 2 to 31 unnamed,
        // and the built-in "Water" and "UI" are gone.
        settings.SetLayerNames(std::move(names));
        return settings;
    } catch (const DataError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace hh
