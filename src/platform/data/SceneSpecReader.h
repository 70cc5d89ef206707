#pragma once
// SceneSpecReader: parses scene and prefab files into NodeSpec trees. Prefab placements are
// expanded in place (nested prefabs too) and their overrides applied, so the builder sees
// one plain tree. Keeps the parsed files alive for as long as the trees are used.
// Internal to the loader; every method throws SceneLoadError.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/NodeSpec.h"

namespace hh {

class SceneSpecReader {
public:
    explicit SceneSpecReader(std::filesystem::path assetsRoot);
    ~SceneSpecReader();

    // A scene file's text: {"objects": [ ...root objects... ]}.
    std::vector<std::unique_ptr<NodeSpec>> ReadScene(const std::string& text,
                                                     const std::string& fileName);
    // One placement of the prefab file at assetPath (relative to the assets root).
    std::unique_ptr<NodeSpec> ReadPrefab(const std::string& assetPath);

private:
    const Json& Parse(const std::string& text, const std::string& fileName);
    const Json& LoadPrefabFile(const std::string& assetPath, const DataOrigin* from,
                               const std::string& fromPath);
    std::unique_ptr<NodeSpec> PlacePrefab(const std::string& assetPath, const DataOrigin* from,
                                          const std::string& entryPath);

    std::unique_ptr<NodeSpec> ReadObject(const Json& in, const DataOrigin& origin,
                                         const std::string& path);
    std::unique_ptr<NodeSpec> ReadPlacement(const Json& in, const DataOrigin& origin,
                                            const std::string& path);
    void ReadTransform(NodeSpec& node, const Json& in, const DataOrigin& origin,
                       const std::string& path);
    ComponentSpec ReadComponent(const Json& in, const DataOrigin& origin, const std::string& path);
    void SetObjectKey(NodeSpec& node, const std::string& key, const Json& value,
                      const DataOrigin& origin, const std::string& path);

    void ApplyOverride(NodeSpec& node, const Json& in, const DataOrigin& origin,
                       const std::string& path);
    void MergeComponents(NodeSpec& node, const Json& in, const DataOrigin& origin,
                         const std::string& path);
    void OverrideChildren(NodeSpec& node, const Json& in, const DataOrigin& origin,
                          const std::string& path);

    std::filesystem::path assetsRoot_;
    std::deque<DataOrigin> origins_;  // stable addresses for ValueSpec
    std::vector<std::unique_ptr<Json>> documents_;
    std::map<std::string, const Json*> prefabFiles_;
    std::vector<std::string> placing_;  // prefab files being expanded, outermost first
};

}  // namespace hh
