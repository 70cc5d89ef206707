/*
 * Reads JSON into ObjectPlan trees in which each prefab placement has been replaced by the objects
 * of its file. ReadObject recurses through children; a "prefab" key leads through ReadPlacement
 * and PlacePrefab back into ReadObject for the other document, and the override is then merged
 * into the finished subtree. Apart from object and type names, values are not converted here: a
 * DataValue points at the JSON, its DataOrigin and its JsonPath. The reader owns all three, so the
 * plans are usable only while it lives.
 */
#include "platform/data/ScenePlanReader.h"

// Overrides on a prefab placement, {"prefab": "prefabs/x.json", "override": {...}}:
// - "name", "active", "layer", "tag" replace the placement root's values;
// - "transform" replaces the keys it names ("position", "rotation", "scale");
// - "components" is a list of entries with a "type": the n-th entry of a type merges into the
//   n-th component of that type on the root, key by key (a field's whole value is replaced);
//   an entry without such a component adds one;
// - "children" maps a name path below the root ("Body/Hat") to an override for that object,
//   with the same rules.
// The tree is expanded first, so an override reaches into nested prefabs by name.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"
#include "platform/data/JsonReader.h"
#include "platform/resources/FileAssetReader.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

constexpr const char* kObjectKeys =
    "name, active, layer, tag, transform, components, children; or prefab with override";

// A null path stands for the document itself. Callers rely on this not returning: they go straight
// on with the value they have just checked.
[[noreturn]] void Fail(const DataOrigin& origin, const JsonPath* path, const std::string& problem) {
    throw SceneLoadError(origin.Describe(JsonPath::Spell(path), problem));
}

const Json& ExpectList(const Json& in, const DataOrigin& origin, const JsonPath* path) {
    if (!in.is_array())
        Fail(origin, path, "expected a list");
    return in;
}

// Counts the objects being read, so a file (or a chain of prefabs) nesting without end
// gives an error instead of running out of stack.
class DepthGuard {
public:
    DepthGuard(int& depth, const DataOrigin& origin, const JsonPath* path) : depth_(depth) {
        // A constructor that throws gets no destructor call, so the count is taken back by hand
        // first. With a limit of 200, the 201st level raises depth_ to 201, returns it to 200 and
        // fails.
        if (++depth_ > ScenePlanReader::kMaxDepth) {
            --depth_;
            Fail(origin, path,
                 "objects nest more than " + std::to_string(ScenePlanReader::kMaxDepth) +
                     " levels deep (prefab placements included)");
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

// Records the name path of the objects below node, depth first. The empty prefix at the top gives
// "Body" for a child and "Body/Hat" for its child. The root is not listed, since the origin's
// anchor stands for it.
void IndexPaths(DataOrigin& origin, const ObjectPlan& node, const std::string& prefix) {
    for (const auto& child : node.children) {
        std::string path = prefix.empty() ? child->name : prefix + "/" + child->name;
        origin.paths.emplace(path, child.get());  // the first of equal names wins, as in Find
        IndexPaths(origin, *child, path);
    }
}

// Takes one name off the path per turn. For "Body/Hat" the slash is at 4, so name is "Body" and
// "Hat" remains; the next turn finds no slash, takes all of "Hat" and empties the path. An unknown
// name gives null, and an empty path gives node itself. The first child of a name is final: a
// later one with the same name is not tried.
ObjectPlan* FindByNamePath(ObjectPlan& node, std::string_view path) {
    ObjectPlan* at = &node;
    while (!path.empty() && at != nullptr) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        ObjectPlan* next = nullptr;
        for (auto& child : at->children) {
            if (child->name == name) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return at;
}

}  // namespace

ScenePlanReader::ScenePlanReader(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)) {}

ScenePlanReader::~ScenePlanReader() = default;

// Adding to the end of a deque leaves its elements where they are, so the returned pointer and the
// parent links in other paths stay valid. A vector would move them as it grows. A path is just a
// link to its parent, and its text is put together when a message or a via needs it.
const JsonPath* ScenePlanReader::Key(const JsonPath* at, std::string_view key) {
    return &paths_.emplace_back(JsonPath{at, std::string(key), true});
}

const JsonPath* ScenePlanReader::Index(const JsonPath* at, size_t index) {
    return &paths_.emplace_back(JsonPath{at, "[" + std::to_string(index) + "]", false});
}

std::vector<std::unique_ptr<ObjectPlan>> ScenePlanReader::ReadScene(const std::string& text,
                                                                    const std::string& fileName) {
    // The reference stays good while nested placements append more origins, as the deque does not
    // move its elements. Anchor and paths are not filled in here, unlike in PlacePrefab.
    DataOrigin& origin = origins_.emplace_back();
    origin.file = fileName;
    const Json& doc = Parse(text, fileName);
    if (!doc.is_object())
        Fail(origin, nullptr, "a scene file is an object {\"objects\": [...]}");
    std::vector<std::unique_ptr<ObjectPlan>> roots;
    // An empty object passes and gives no roots; a key other than "objects" is an error.
    for (const auto& [key, value] : doc.items()) {
        const JsonPath* at = Key(nullptr, key);
        if (key != "objects")
            Fail(origin, at, "unknown key '" + key + "' (a scene file has \"objects\")");
        ExpectList(value, origin, at);
        roots.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            roots.push_back(ReadObject(value[i], origin, Index(at, i)));
    }
    return roots;
}

std::unique_ptr<ObjectPlan> ScenePlanReader::ReadPrefab(const std::string& assetPath) {
    return PlacePrefab(assetPath, nullptr, nullptr);
}

const Json& ScenePlanReader::Parse(const std::string& text, const std::string& fileName) {
    try {
        // Each document has its own allocation, so references to it survive the growth of
        // documents_. Plans and prefabFiles_ depend on that.
        documents_.push_back(std::make_unique<Json>(JsonReader::Parse(text, fileName)));
    } catch (const DataError& e) {
        throw SceneLoadError(e.what());
    }
    return *documents_.back();
}

// Prefabs below the game's assets folder come through the installed reader (the package on a
// phone); a scene loaded with another folder (a test's fixtures) reads that folder by the same
// rules.
AssetRead ScenePlanReader::ReadPrefabFile(const std::string& assetPath) const {
    // The name is checked before it is joined to the root, so a refused one does not get as far as
    // AssetName or the installed reader.
    if (!AssetReader::IsSafeName(assetPath))
        return FileAssetReader(assetsRoot_).Read(assetPath);  // refused, with its reason
    if (std::optional<std::string> name = Resources::AssetName(assetsRoot_ / assetPath))
        return AssetReader::Current().Read(*name);
    return FileAssetReader(assetsRoot_).Read(assetPath);
}

const Json& ScenePlanReader::LoadPrefabFile(const std::string& assetPath, const DataOrigin* from,
                                            const JsonPath* fromPath) {
    // Placements of one file share its parsed document but each builds its own plan tree, so an
    // override on one placement cannot show up in another. The key is the path as spelled in the
    // placement.
    auto cached = prefabFiles_.find(assetPath);
    if (cached != prefabFiles_.end())
        return *cached->second;
    AssetRead text = ReadPrefabFile(assetPath);
    if (!text) {
        std::string problem =
            "cannot open the prefab file '" + assetPath + "' (" + text.error + ")";
        // Without a placing file, as when ReadPrefab is called, the message can only name the
        // prefab. Otherwise it points at the "prefab" key that asked for the file.
        if (from == nullptr)
            throw SceneLoadError(assetPath + ": " + problem);
        Fail(*from, fromPath, problem);
    }
    const Json& doc = Parse(*text.bytes, assetPath);
    prefabFiles_.emplace(assetPath, &doc);
    return doc;
}

std::unique_ptr<ObjectPlan> ScenePlanReader::PlacePrefab(const std::string& assetPath,
                                                         const DataOrigin* from,
                                                         const JsonPath* entryPath) {
    const JsonPath* prefabKey = Key(entryPath, "prefab");
    // placing_ holds just the files being expanded at this moment, so placing a prefab twice side
    // by side is fine and placing it within itself is not. If a.json places b.json and that places
    // a.json again, the message shows "a.json -> b.json -> a.json".
    for (const std::string& open : placing_) {
        if (open != assetPath)
            continue;
        std::string chain;
        for (const std::string& p : placing_)
            chain += p + " -> ";
        Fail(*from, prefabKey, "prefab cycle: " + chain + assetPath);
    }
    // Loading comes before the new origin is made, so a file that cannot be opened is reported
    // against the placing file.
    const Json& doc = LoadPrefabFile(assetPath, from, prefabKey);

    DataOrigin& origin = origins_.emplace_back();
    origin.file = assetPath;
    // Nested placements add up from the inside out: this placement first, then the via of the file
    // holding it. A placement at $.objects[3] of scenes/game.json gives " (prefab placed at
    // scenes/game.json: $.objects[3])". A null entryPath leaves just the file name.
    if (from != nullptr)
        origin.via = " (prefab placed at " + from->file +
                     (entryPath == nullptr ? "" : ": " + JsonPath::Spell(entryPath)) + ")" +
                     from->via;

    placing_.push_back(assetPath);
    std::unique_ptr<ObjectPlan> root = ReadObject(doc, origin, nullptr);
    placing_.pop_back();
    // A file that is itself a placement is left alone, because the inner PlacePrefab has already
    // named that root. Otherwise "prefabs/body.json" without a name gives "body". An outer
    // override comes later and can still replace it.
    if (!doc.contains("name") && !doc.contains("prefab"))
        root->name = std::filesystem::path(assetPath).stem().string();
    // This has to run after ReadObject, when the tree is complete, and before ReadPlacement
    // applies the outer override. The index thus holds the names this file gives its objects,
    // including those from overrides written in it. Values already read see the result, since they
    // point at this same origin.
    origin.anchor = root.get();
    IndexPaths(origin, *root, "");
    return root;
}

std::unique_ptr<ObjectPlan> ScenePlanReader::ReadObject(const Json& in, const DataOrigin& origin,
                                                        const JsonPath* path) {
    // A placement uses two levels: one for the entry and one for the root of the prefab's
    // document, which is read while the first guard is still held.
    DepthGuard depth(depth_, origin, path);
    if (!in.is_object())
        Fail(origin, path, "expected an object");
    if (in.contains("prefab"))
        return ReadPlacement(in, origin, path);
    auto node = std::make_unique<ObjectPlan>();
    node->self = {&in, &origin, path};
    for (const auto& [key, value] : in.items()) {
        const JsonPath* at = Key(path, key);
        if (key == "components") {
            ExpectList(value, origin, at);
            for (size_t i = 0; i < value.size(); ++i)
                node->components.push_back(ReadComponent(value[i], origin, Index(at, i)));
        } else if (key == "children") {
            ExpectList(value, origin, at);
            for (size_t i = 0; i < value.size(); ++i)
                node->children.push_back(ReadObject(value[i], origin, Index(at, i)));
        } else {
            SetObjectKey(*node, key, value, origin, at);
        }
    }
    return node;
}

std::unique_ptr<ObjectPlan> ScenePlanReader::ReadPlacement(const Json& in, const DataOrigin& origin,
                                                           const JsonPath* path) {
    for (const auto& [key, value] : in.items()) {
        if (key != "prefab" && key != "override")
            Fail(origin, Key(path, key),
                 "a prefab placement has only \"prefab\" and \"override\"; put '" + key +
                     "' into \"override\"");
    }
    const Json& file = in.at("prefab");
    if (!file.is_string())
        Fail(origin, Key(path, "prefab"), "expected a prefab file path");
    // The override goes on after the whole prefab, with its inner overrides, has been expanded, so
    // the outermost one wins. It is passed the placing file's origin, to which its values belong.
    std::unique_ptr<ObjectPlan> node = PlacePrefab(file.get<std::string>(), &origin, path);
    if (auto o = in.find("override"); o != in.end())
        ApplyOverride(*node, *o, origin, Key(path, "override"));
    return node;
}

void ScenePlanReader::SetObjectKey(ObjectPlan& node, const std::string& key, const Json& value,
                                   const DataOrigin& origin, const JsonPath* path) {
    // Storing a new DataValue over an old one is how an override replaces a value, and it brings
    // the overriding file's origin with it. The name is read at once because name paths are needed
    // during reading; active, layer and tag are kept as found.
    DataValue plan{&value, &origin, path};
    if (key == "name") {
        if (!value.is_string())
            Fail(origin, path, "expected the object's name as a string");
        node.name = value.get<std::string>();
    } else if (key == "active") {
        node.active = plan;
    } else if (key == "layer") {
        node.layer = plan;
    } else if (key == "tag") {
        node.tag = plan;
    } else if (key == "transform") {
        ReadTransform(node, value, origin, path);
    } else {
        Fail(origin, path, "unknown key '" + key + "' (object keys: " + kObjectKeys + ")");
    }
}

void ScenePlanReader::ReadTransform(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                                    const JsonPath* path) {
    if (!in.is_object())
        Fail(origin, path, "expected an object with position, rotation and scale");
    // Only keys that are present are stored, so an override with just "position" keeps the
    // prefab's rotation and scale.
    for (const auto& [key, value] : in.items()) {
        DataValue plan{&value, &origin, Key(path, key)};
        if (key == "position")
            node.position = plan;
        else if (key == "rotation")
            node.rotation = plan;
        else if (key == "scale")
            node.scale = plan;
        else
            Fail(origin, plan.path,
                 "unknown key '" + key + "' (transform keys: position, rotation, scale)");
    }
}

ComponentPlan ScenePlanReader::ReadComponent(const Json& in, const DataOrigin& origin,
                                             const JsonPath* path) {
    if (!in.is_object())
        Fail(origin, path, "expected a component object with a \"type\"");
    auto type = in.find("type");
    if (type == in.end() || !type->is_string())
        Fail(origin, Key(path, "type"), "expected the component's type name as a string");
    // "enabled" is kept apart from the fields and stays unset when absent, so MergeComponents can
    // leave the target's value alone.
    ComponentPlan plan;
    plan.type = type->get<std::string>();
    plan.typeValue = {&*type, &origin, Key(path, "type")};
    for (const auto& [key, value] : in.items()) {
        DataValue v{&value, &origin, Key(path, key)};
        if (key == "enabled")
            plan.enabled = v;
        else if (key != "type")
            plan.fields.emplace_back(key, v);
    }
    return plan;
}

// The recursion through OverrideChildren ends because each step goes at least one object further
// down a finished tree. "prefab" is no valid key here: it reaches SetObjectKey and fails as
// unknown.
void ScenePlanReader::ApplyOverride(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                                    const JsonPath* path) {
    if (!in.is_object())
        Fail(origin, path, "expected an override object");
    for (const auto& [key, value] : in.items()) {
        const JsonPath* at = Key(path, key);
        if (key == "components")
            MergeComponents(node, value, origin, at);
        else if (key == "children")
            OverrideChildren(node, value, origin, at);
        else
            SetObjectKey(node, key, value, origin, at);
    }
}

void ScenePlanReader::MergeComponents(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                                      const JsonPath* path) {
    ExpectList(in, origin, path);
    std::map<std::string, size_t> seen;  // entries of each type merged so far
    for (size_t i = 0; i < in.size(); ++i) {
        ComponentPlan entry = ReadComponent(in[i], origin, Index(path, i));
        // wanted is how many components of this type to pass over. Take a root with A, B, A and an
        // override listing A three times. The first entry has 0 and takes the first A; the second
        // has 1, passes that A, skips B without counting and takes the last A. The third has 2,
        // runs out of components and is added.
        size_t wanted = seen[entry.type]++;
        ComponentPlan* target = nullptr;
        for (ComponentPlan& c : node.components) {
            if (c.type == entry.type && wanted-- == 0) {
                target = &c;
                break;
            }
        }
        // target points into node.components, so the list may grow only on this branch, where
        // there is no target.
        if (target == nullptr) {
            node.components.push_back(std::move(entry));
            continue;
        }
        if (entry.enabled)
            target->enabled = entry.enabled;
        for (auto& field : entry.fields) {
            auto same = [&](const auto& f) { return f.first == field.first; };
            auto it = std::find_if(target->fields.begin(), target->fields.end(), same);
            if (it != target->fields.end())
                it->second = field.second;
            else
                target->fields.push_back(field);
        }
    }
}

void ScenePlanReader::OverrideChildren(ObjectPlan& node, const Json& in, const DataOrigin& origin,
                                       const JsonPath* path) {
    if (!in.is_object())
        Fail(origin, path, "expected an object of child name paths, {\"Body/Hat\": {...}}");
    for (const auto& [childPath, value] : in.items()) {
        const JsonPath* at = Key(path, childPath);
        ObjectPlan* child = FindByNamePath(node, childPath);
        // An empty path finds node itself, which is refused: its own values belong directly in the
        // override, not under "children".
        if (child == nullptr || child == &node)
            Fail(origin, at, "no object '" + childPath + "' below '" + node.name + "'");
        ApplyOverride(*child, value, origin, at);
    }
}

}  // namespace hh
