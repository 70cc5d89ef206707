#pragma once
// SceneLoader: builds scene objects from JSON scene and prefab files.
//
// A scene file is {"objects": [ ...root objects... ]}. An object:
//   { "name": "Player", "active": true, "layer": "Character", "tag": "Player",
//     "transform": { "position": [0, 0, 2], "rotation": [0, 180, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "GameCharacter", "enabled": true,
//                       "m_ChangeEffect": "@/Effects/ChangeFx" } ],
//     "children": [ ...objects..., { "prefab": "prefabs/body.json",
//                                    "override": { "name": "Body" } } ] }
// Every key is optional. Defaults: name "GameObject" (a prefab root: the file's stem),
// active true, layer 0, tag "Untagged", identity transform. "rotation" is Euler degrees.
// "layer" is a name from <assets>/project.json or a number 0..31. Component keys other than
// "type" and "enabled" are the fields the type declares in its Reflect; see ValueCodec.h for
// how each kind is written.
//
// References: "@/A/B" is the object at that path from the scene root; "@/A/B:Type" a
// component of that type on it (":Transform" works too). "@./A/B" starts at the root of the
// file instance the value is written in: inside a prefab file, the root of that placement
// ("@." is the root itself), by the names that file gives its objects, so an outer override
// that renames one does not break it; in a scene file, the scene root. Values in an override
// belong to the file that holds the override. null leaves a reference unset.
//
// A prefab file holds one object (which may itself be a placement of another prefab). Prefab
// paths are relative to the assets root. Override rules are at the top of
// ScenePlanReader.cpp.
//
// Loading never throws and is all or nothing: on any error no object of the load stays in
// the scene, and the message reads "<file>: <JSON path>: <problem>", e.g.
// "scenes/game.json: $.objects[3].components[1].m_Player: no object at \"@/Players/P1\"" (the
// path notation is described in JsonReader.h).
// Components wake only after every field of the load is set.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

class GameObject;
class Scene;
class Transform;

struct LoadResult {
    bool ok = false;
    std::string error;               // when !ok
    std::vector<GameObject*> roots;  // the new root objects, in file order
};

struct LoadOptions {
    std::filesystem::path assetsRoot;     // empty: ProjectSettings::DefaultAssetsRoot()
    std::vector<std::string> layerNames;  // empty: the layers of <assetsRoot>/project.json
};

class SceneLoader {
public:
    explicit SceneLoader(Scene& scene, LoadOptions options = {});

    // A scene file. A relative path that does not exist is looked up below the assets root.
    LoadResult LoadScene(const std::filesystem::path& file);
    // A scene file's text; fileName is used in messages and is never opened. The roots go
    // under parent when one is given.
    LoadResult LoadSceneText(const std::string& text, const std::string& fileName,
                             Transform* parent = nullptr);
    // One placement of a prefab file (relative to the assets root) under parent, or at the
    // scene root. roots holds the placed object.
    LoadResult LoadPrefab(const std::string& assetPath, Transform* parent = nullptr);

    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }

private:
    template <class ReadTrees>
    LoadResult Load(ReadTrees&& read, Transform* parent);

    Scene& scene_;
    std::filesystem::path assetsRoot_;
    std::vector<std::string> layerNames_;
};

// Places a prefab at run time in the scene of parent (or the current scene). Returns the
// placed object, or null after logging the loader's message as an error.
GameObject* LoadPrefab(const std::string& assetPath, Transform* parent = nullptr);

}  // namespace hh
