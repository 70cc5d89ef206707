/*
 * Turns scene files, scene text and prefabs into live scene objects, and reports a failed read or
 * build in a LoadResult. The member loaders end in the template Load, which settles the layer
 * names, lets a ScenePlanReader turn JSON into ObjectPlan trees and passes those to a
 * SceneBuilder. They differ in the reading step, given to Load as a lambda.
 */
#include "platform/data/SceneLoader.h"

#include <memory>
#include <optional>

#include "platform/data/PrintableText.h"
#include "platform/data/ProjectSettings.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/ScenePlanReader.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Names in the message come from the file and may hold any bytes.
LoadResult Failure(std::string_view message) {
    LoadResult r;
    r.error = PrintableText(message);
    return r;
}

}  // namespace

SceneLoader::SceneLoader(Scene& scene, LoadOptions options)
    : scene_(scene),
      assetsRoot_(options.assetsRoot.empty() ? ProjectSettings::DefaultAssetsRoot()
                                             : std::move(options.assetsRoot)),
      layerNames_(std::move(options.layerNames)) {}

LoadResult SceneLoader::LoadScene(const std::filesystem::path& file) {
    std::string name = file.generic_string();
    std::filesystem::path actual = file;
    // A path that exists as given wins over one below the assets root. If neither exists, actual
    // stays as given and ReadFile supplies the error. Messages keep the caller's spelling through
    // name.
    if (file.is_relative() && !Resources::IsFile(file) && Resources::IsFile(assetsRoot_ / file))
        actual = assetsRoot_ / file;
    std::string error;
    std::optional<std::string> text = Resources::ReadFile(actual, error);
    if (!text)
        return Failure(name + ": cannot open the scene file (" + error + ")");
    return LoadSceneText(*text, name);
}

LoadResult SceneLoader::LoadSceneText(const std::string& text, const std::string& fileName,
                                      Transform* parent) {
    return Load([&](ScenePlanReader& reader) { return reader.ReadScene(text, fileName); }, parent);
}

LoadResult SceneLoader::LoadPrefab(const std::string& assetPath, Transform* parent) {
    return Load(
        [&](ScenePlanReader& reader) {
            std::vector<std::unique_ptr<ObjectPlan>> trees;
            trees.push_back(reader.ReadPrefab(assetPath));
            return trees;
        },
        parent);
}

template <class ReadTrees>
LoadResult SceneLoader::Load(ReadTrees&& read, Transform* parent) {
    ProjectSettings settings;
    // Layer names from the options replace the project file entirely: ProjectSettings::Load is not
    // called then.
    if (!layerNames_.empty()) {
        settings.SetLayerNames(layerNames_);
    } else {
        std::string error;
        std::optional<ProjectSettings> loaded = ProjectSettings::Load(assetsRoot_, error);
        if (!loaded)
            return Failure(error);
        settings = std::move(*loaded);
    }
    try {
        // The reader must outlive Build, because the plans point into documents, origins and paths
        // that it owns.
        ScenePlanReader reader(assetsRoot_);
        std::vector<std::unique_ptr<ObjectPlan>> trees = read(reader);
        std::vector<const ObjectPlan*> roots;
        for (const auto& t : trees)
            roots.push_back(t.get());
        LoadResult result;
        result.roots = SceneBuilder(scene_, settings).Build(roots, parent);
        result.ok = true;
        return result;
    } catch (const SceneLoadError& e) {
        return Failure(e.what());
    } catch (const std::exception& e) {
        return Failure(std::string("scene data could not be loaded: ") + e.what());
    }
}

GameObject* LoadPrefab(const std::string& assetPath, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : Scene::Current();
    LoadResult result = SceneLoader(scene).LoadPrefab(assetPath, parent);
    if (!result.ok) {
        Debug::LogError(result.error);
        return nullptr;
    }
    // Reading a prefab yields exactly one tree, so a successful load has a first root.
    return result.roots.front();
}

}  // namespace hh
