#pragma once
// ScenePlanReader: parses scene and prefab files into ObjectPlan trees. Prefab placements are
// expanded in place (nested prefabs too) and their overrides applied, so the builder sees
// one plain tree. Keeps the parsed files alive for as long as the trees are used.
// Internal to the loader; every method throws SceneLoadError.
//
// Objects nest at most kMaxDepth levels, prefab placements included; prefab paths resolve
// inside the assets root (read through FileAssetReader).

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ObjectPlan.h"
#include "platform/resources/AssetReader.h"

namespace hh {

class ScenePlanReader {
public:
    static constexpr int kMaxDepth = 200;

    explicit ScenePlanReader(std::filesystem::path assetsRoot);
    ~ScenePlanReader();

    // A scene file's text: {"objects": [ ...root objects... ]}.
    std::vector<std::unique_ptr<ObjectPlan>> ReadScene(const std::string& text,
                                                       const std::string& fileName);
    // One placement of the prefab file at assetPath (relative to the assets root).
    std::unique_ptr<ObjectPlan> ReadPrefab(const std::string& assetPath);

private:
    const Json& Parse(const std::string& text, const std::string& fileName);
    AssetRead ReadPrefabFile(const std::string& assetPath) const;
    const Json& LoadPrefabFile(const std::string& assetPath, const DataOrigin* from,
                               const JsonPath* fromPath);
    std::unique_ptr<ObjectPlan> PlacePrefab(const std::string& assetPath, const DataOrigin* from,
                                            const JsonPath* entryPath);

    std::unique_ptr<ObjectPlan> ReadObject(const Json& in, const DataOrigin& origin,
                                           const JsonPath* path);
    std::unique_ptr<ObjectPlan> ReadPlacement(const Json& in, const DataOrigin& origin,
                                              const JsonPath* path);
    void ReadTransform(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                       const JsonPath* path);
    ComponentPlan ReadComponent(const Json& in, const DataOrigin& origin, const JsonPath* path);
    void SetObjectKey(ObjectPlan& node, const std::string& key, const Json& value,
                      const DataOrigin& origin, const JsonPath* path);

    void ApplyOverride(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                       const JsonPath* path);
    void MergeComponents(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                         const JsonPath* path);
    void OverrideChildren(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                          const JsonPath* path);

    const JsonPath* Key(const JsonPath* at, std::string_view key);
    const JsonPath* Index(const JsonPath* at, size_t index);

    std::filesystem::path assetsRoot_;
    std::deque<JsonPath> paths_;      // stable addresses for DataValue
    int depth_ = 0;                   // objects being read, outermost included
    std::deque<DataOrigin> origins_;  // stable addresses for DataValue
    std::vector<std::unique_ptr<Json>> documents_;
    std::map<std::string, const Json*> prefabFiles_;
    std::vector<std::string> placing_;  // prefab files being expanded, outermost first
};

}  // namespace hh
