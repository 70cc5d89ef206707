/*
 * Writes a live object and its descendants as JSON text, using the object keys that scene and
 * prefab files have. WriteObject fills the Json it is given and calls itself for the children;
 * SceneWriter::Write starts it at the top object and dumps the result. Destroyed components and
 * children are left out.
 */
#include "platform/data/SceneWriter.h"

#include <nlohmann/json.hpp>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/ProjectSettings.h"
#include "platform/data/ValueCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

void WriteObject(const GameObject& object, const ProjectSettings* settings, Json& out) {
    out["name"] = object.name();
    out["active"] = object.activeSelf();
    int layer = object.layer();
    // Without settings, or for a layer with an empty name, the number is written; the loader takes
    // either form. The layer must be a valid index into layerNames().
    const std::string* layerName =
        settings ? &settings->layerNames()[static_cast<size_t>(layer)] : nullptr;
    if (layerName && !layerName->empty())
        out["layer"] = *layerName;
    else
        out["layer"] = layer;
    out["tag"] = object.tag();
    const Transform& t = object.transform();
    Json& transform = out["transform"];
    ValueCodec::Write(t.localPosition(), transform["position"]);
    ValueCodec::Write(t.localRotation(), transform["rotation"]);
    ValueCodec::Write(t.localScale(), transform["scale"]);

    const ComponentRegistry& registry = ComponentRegistry::Instance();
    Json& components = out["components"] = Json::array();
    for (const auto& owned : object.components()) {
        const Component& c = *owned;
        // The transform is among the components, but its values are already under "transform".
        if (&c == &t || c.isDestroyed())
            continue;
        Json entry = Json::object();
        const ComponentType* type = registry.FindFor(c);
        entry["type"] = registry.NameOf(c);
        if (!c.enabled())
            entry["enabled"] = false;
        // A component without a registered type is written with no fields.
        if (type != nullptr) {
            Json fields;
            type->record->Write(type->constSelf(c), fields);
            for (auto& [key, value] : fields.items())
                entry[key] = value;
        }
        components.push_back(std::move(entry));
    }
    Json& children = out["children"] = Json::array();
    for (const GameObject* child : object.ChildObjects()) {
        if (child->isDestroyed())
            continue;
        // The reference to the new element stays valid during the call, as the next sibling is
        // added only after it returns.
        WriteObject(*child, settings, children.emplace_back());
    }
}

}  // namespace

std::string SceneWriter::Write(const GameObject& object, const ProjectSettings* settings,
                               int indent) {
    Json out = Json::object();
    WriteObject(object, settings, out);
    return out.dump(indent);
}

}  // namespace hh
