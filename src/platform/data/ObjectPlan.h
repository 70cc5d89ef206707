#pragma once
// The loader's picture of one object tree after prefabs are expanded and overrides applied,
// before anything exists in the scene. Every value remembers where it was written, so an
// error can name the file and the JSON path, and "@./" can be resolved against the file it
// was written in. Internal to the loader.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/DataError.h"
#include "platform/data/JsonReader.h"
#include "platform/data/RecordType.h"

namespace hh {

struct ObjectPlan;

// A JSON path, one step per level, spelt out only when a message needs it: a deep tree costs
// one short step per value instead of a copy of the whole path.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string step;    // a key, or "[3]"
    bool isKey = false;  // a key is spelt as JsonReader::KeyStep does: ".name" or ["Body/Hat"]

    // "$.objects[3].components[1].m_Player"; "$" for no path.
    static std::string Spell(const JsonPath* at) {
        std::vector<const JsonPath*> steps;
        for (; at != nullptr; at = at->parent)
            steps.push_back(at);
        std::string out = "$";
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            out += (*it)->isKey ? JsonReader::KeyStep((*it)->step) : (*it)->step;
        return out;
    }
};

// One file instance: the scene file, or one placement of a prefab file.
struct DataOrigin {
    std::string file;
    // " (prefab placed at scenes/game.json: $.objects[2])" and so on outwards; empty for the
    // file the load started from.
    std::string via;
    // The object "@./" starts from: the root of this prefab placement; null in a scene file,
    // where "@./" means the scene root.
    const ObjectPlan* anchor = nullptr;
    // Paths below the anchor ("Lamp/Bulb") with the names this file gave them, taken before
    // any outer override renames an object, so a rename never breaks a reference inside.
    std::unordered_map<std::string, const ObjectPlan*> paths;

    // "<file>: <path>: <problem><via>".
    std::string Describe(std::string_view path, std::string_view problem) const {
        return DataError::Format(file, path, problem) + via;
    }
};

struct DataValue {
    const Json* value = nullptr;
    const DataOrigin* origin = nullptr;
    const JsonPath* path = nullptr;

    std::string Path() const { return JsonPath::Spell(path); }

    explicit operator bool() const { return value != nullptr; }
};

struct ComponentPlan {
    std::string type;
    DataValue typeValue;  // where the type was named
    DataValue enabled;
    std::vector<std::pair<std::string, DataValue>> fields;  // in file order
};

struct ObjectPlan {
    DataValue self;  // the object's own JSON
    std::string name = "GameObject";
    DataValue active, layer, tag;
    DataValue position, rotation, scale;
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
};

// A load error with its finished message; caught by SceneLoader, never thrown past it.
class SceneLoadError : public std::runtime_error {
public:
    explicit SceneLoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace hh
