#pragma once
// ScenePlanReader: parses scene and prefab files into ObjectPlan trees. Prefab placements are
// expanded in place (nested prefabs too) and their overrides applied, so the builder sees
// one plain tree. Keeps the parsed files alive for as long as the trees are used.
// Internal to the loader; every method throws SceneLoadError.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ObjectPlan.h"

namespace hh {

class ScenePlanReader {
public:
    explicit ScenePlanReader(std::filesystem::path assetsRoot);
    ~ScenePlanReader();

    // A scene file's text: {"objects": [ ...root objects... ]}.
    std::vector<std::unique_ptr<ObjectPlan>> ReadScene(const std::string& text,
                                                       const std::string& fileName);
    // One placement of the prefab file at assetPath (relative to the assets root).
    std::unique_ptr<ObjectPlan> ReadPrefab(const std::string& assetPath);

private:
    const Json& Parse(const std::string& text, const std::string& fileName);
    const Json& LoadPrefabFile(const std::string& assetPath, const DataOrigin* from,
                               const std::string& fromPath);
    std::unique_ptr<ObjectPlan> PlacePrefab(const std::string& assetPath, const DataOrigin* from,
                                            const std::string& entryPath);

    std::unique_ptr<ObjectPlan> ReadObject(const Json& in, const DataOrigin& origin,
                                           const std::string& path);
    std::unique_ptr<ObjectPlan> ReadPlacement(const Json& in, const DataOrigin& origin,
                                              const std::string& path);
    void ReadTransform(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                       const std::string& path);
    ComponentPlan ReadComponent(const Json& in, const DataOrigin& origin, const std::string& path);
    void SetObjectKey(ObjectPlan& node, const std::string& key, const Json& value,
                      const DataOrigin& origin, const std::string& path);

    void ApplyOverride(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                       const std::string& path);
    void MergeComponents(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                         const std::string& path);
    void OverrideChildren(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                          const std::string& path);

    std::filesystem::path assetsRoot_;
    std::deque<DataOrigin> origins_;  // stable addresses for DataValue
    std::vector<std::unique_ptr<Json>> documents_;
    std::map<std::string, const Json*> prefabFiles_;
    std::vector<std::string> placing_;  // prefab files being expanded, outermost first
};

}  // namespace hh
