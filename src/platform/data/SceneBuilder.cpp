/*
 * Turns finished object plans into scene objects in three passes. The first creates every object
 * and component and records them, the second reads the component fields, and the third gives the
 * roots their planned active state. The roots stay inactive until then, so nothing in the trees is
 * active while its fields are half set. The passes share three records: the roots, the created
 * components, and a map from plan node to object that reference lookups use.
 */
#include "platform/data/SceneBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataContext.h"
#include "platform/data/DataError.h"
#include "platform/data/ProjectSettings.h"
#include "platform/data/ValueCodec.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Joins the path of the value with the part below it where reading failed, and lets the value's
// own origin name the file. The value must therefore be one that was given, with its origin set.
[[noreturn]] void Fail(const DataValue& at, const std::string& subPath,
                       const std::string& problem) {
    throw SceneLoadError(at.origin->Describe(at.Path() + subPath, problem));
}

// A value of the object itself (active, tag, transform), or fallback when not given.
template <class V>
V ReadOr(const DataValue& value, V fallback) {
    // An absent value is no error. One that is present but malformed is, and never falls back.
    if (!value)
        return fallback;
    try {
        V out{};
        ValueCodec::Read(out, *value.value);
        return out;
    } catch (const DataError& e) {
        Fail(value, e.path(), e.problem());
    }
}

// Resolves references for the value being read. "@./" in a prefab file goes by the paths
// that file saw; everything else by the scene as built.
class BuildContext : public DataContext {
public:
    BuildContext(Scene& scene, const std::unordered_map<const ObjectPlan*, GameObject*>& objects)
        : scene_(scene), objects_(objects) {}

    // Must be called before each field is read, since FindReferenced uses the origin to decide
    // what "@./" starts from.
    void SetOrigin(const DataOrigin* origin) { origin_ = origin; }

    GameObject* FindReferenced(std::string_view path, bool fromAnchor) override {
        std::string clean = CleanPath(path);
        // In a scene file the anchor is null, so "@./" paths drop through to the scene lookup
        // below. In a prefab, the path is looked up under the names its file used, and the plan
        // node found is mapped to its object. That mapping needs all objects to exist already.
        if (fromAnchor && origin_->anchor != nullptr) {
            if (clean.empty())
                return objects_.at(origin_->anchor);
            auto it = origin_->paths.find(clean);
            return it == origin_->paths.end() ? nullptr : objects_.at(it->second);
        }
        return clean.empty() ? nullptr : scene_.FindByPath(clean);
    }

private:
    // "A//B/" -> "A/B", as Transform::Find reads it.
    static std::string CleanPath(std::string_view path) {
        std::string out;
        while (!path.empty()) {
            size_t slash = path.find('/');
            std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            // Skips the empty names left by leading, doubled or trailing slashes, so
            // "/Lamp//Bulb/" becomes "Lamp/Bulb", the form in which the origin's paths are keyed.
            if (name.empty())
                continue;
            if (!out.empty())
                out += '/';
            out += name;
        }
        return out;
    }

    Scene& scene_;
    const std::unordered_map<const ObjectPlan*, GameObject*>& objects_;
    const DataOrigin* origin_ = nullptr;
};

}  // namespace

SceneBuilder::SceneBuilder(Scene& scene, const ProjectSettings& settings)
    : scene_(scene), settings_(settings) {}

std::vector<GameObject*> SceneBuilder::Build(const std::vector<const ObjectPlan*>& roots,
                                             Transform* parent) {
    try {
        for (const ObjectPlan* root : roots)
            CreateTree(*root, parent, true);
        // Fields wait until all the trees exist, so a reference may point to an object that comes
        // later or sits under another root.
        for (const Built& built : components_)
            SetFields(built);
    } catch (...) {
        // Any failure in the first two passes takes back every root created so far before the
        // error goes on to the caller.
        for (auto& [root, active] : roots_)
            scene_.DestroyUnstarted(*root);
        roots_.clear();
        throw;
    }
    std::vector<GameObject*> out;
    // Third pass: a root planned as inactive simply stays so.
    for (auto& [root, active] : roots_) {
        root->SetActive(active);
        out.push_back(root);
    }
    return out;
}

GameObject& SceneBuilder::CreateTree(const ObjectPlan& node, Transform* parent, bool isRoot) {
    bool active = ReadOr(node.active, true);
    // Roots wait for pass 3; children keep their own flag under an inactive root.
    GameObject& object = isRoot || !active ? scene_.CreateInactiveObject(node.name, parent)
                                           : scene_.CreateObject(node.name, parent);
    // Recorded before the steps that can throw, so that a bad tag or component still leaves the
    // root where Build's cleanup finds it.
    if (isRoot)
        roots_.emplace_back(&object, active);
    objects_.emplace(&node, &object);
    SetObjectValues(object, node);
    CreateComponents(object, node);
    for (const auto& child : node.children)
        CreateTree(*child, &object.transform(), false);
    return object;
}

// Layer and tag are touched only when given, while the transform is always written: position 0, no
// rotation and scale 1 stand in for missing parts.
void SceneBuilder::SetObjectValues(GameObject& object, const ObjectPlan& node) {
    if (node.layer)
        object.SetLayer(LayerOf(node.layer));
    if (node.tag)
        object.SetTag(ReadOr<std::string>(node.tag, ""));
    Transform& t = object.transform();
    t.SetLocalPosition(ReadOr(node.position, glm::vec3(0.f)));
    t.SetLocalRotation(ReadOr(node.rotation, glm::quat(1.f, 0.f, 0.f, 0.f)));
    t.SetLocalScale(ReadOr(node.scale, glm::vec3(1.f)));
}

int SceneBuilder::LayerOf(const DataValue& layer) const {
    const Json& v = *layer.value;
    // A number needs no name in the settings: 20 is accepted even if slot 20 is unnamed.
    if (v.is_number_integer()) {
        int index = v.get<int>();
        if (index < 0 || index >= ProjectSettings::kLayerCount)
            Fail(layer, "", "layer " + v.dump() + " is outside 0..31");
        return index;
    }
    if (!v.is_string())
        Fail(layer, "", "expected a layer name or a layer number 0..31");
    int index = settings_.LayerIndex(v.get<std::string>());
    // The message lists only the named layers, and mentions the project file if it was missing,
    // since the built-in names were then the ones searched.
    if (index < 0) {
        std::string names;
        for (const std::string& n : settings_.layerNames())
            if (!n.empty())
                names += (names.empty() ? "" : ", ") + n;
        const std::string& missing = settings_.missingFile();
        Fail(layer, "",
             "unknown layer " + v.dump() + " (layers: " + names + ")" +
                 (missing.empty() ? std::string()
                                  : "; " + missing + ", which names the layers, is missing"));
    }
    return index;
}

void SceneBuilder::CreateComponents(GameObject& object, const ObjectPlan& node) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const ComponentPlan& plan : node.components) {
        const ComponentType* type = registry.Find(plan.type);
        // Gives a more helpful message than "unknown component type" for a name users are likely
        // to try.
        if (type == nullptr && plan.type == "Transform")
            Fail(plan.typeValue, "", "every object has a Transform; set it with \"transform\"");
        if (type == nullptr)
            Fail(plan.typeValue, "", "unknown component type '" + plan.type + "'");
        if (type->create == nullptr)
            Fail(plan.typeValue, "", "the component type '" + plan.type + "' is abstract");
        Component& c = object.AttachComponent(type->create());
        if (plan.enabled)
            c.SetEnabled(ReadOr(plan.enabled, true));
        // Stores the address of the plan, so the plans must stay alive and in place until the
        // second pass is done.
        components_.push_back({&plan, &c, type});
    }
}

void SceneBuilder::SetFields(const Built& built) {
    const RecordType& record = *built.type->record;
    const auto& given = built.plan->fields;
    // All names are checked before the first field is set. The loop further down goes by the
    // declared fields and would silently pass over a misspelt one.
    for (const auto& [key, value] : given) {
        if (record.FindField(key) == nullptr)
            Fail(value, "",
                 "unknown field '" + key + "' of " + built.plan->type +
                     " (fields: " + record.FieldList() + ")");
    }
    BuildContext context(scene_, objects_);
    // The field accessors cast this pointer straight to the described type, so it has to come from
    // the type's own conversion and not from the Component address.
    void* self = built.type->self(*built.component);
    for (const FieldInfo& field : record.fields()) {
        auto same = [&](const auto& g) { return g.first == field.name; };
        auto it = std::find_if(given.begin(), given.end(), same);
        if (it == given.end())
            continue;
        const DataValue& value = it->second;
        // Set per field, because an override can come from a different file than its neighbours,
        // and "@./" goes by the file that wrote the value.
        context.SetOrigin(value.origin);
        try {
            field.read(self, *value.value, context);
        } catch (const DataError& e) {
            Fail(value, e.path(), e.problem());
        } catch (const std::exception& e) {
            // Reading a property also runs its setter, which can throw errors of its own; these
            // are reported at the value's path too.
            Fail(value, "", std::string("setting the field failed: ") + e.what());
        }
    }
}

}  // namespace hh
