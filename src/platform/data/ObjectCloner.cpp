/*
 * Copies a GameObject with its children and components into the original's scene and returns the
 * new root. Each Instantiate call uses a cloner of its own, whose map and component list are
 * filled by CopyTree and then read by CopyFields. The tree must be complete before any field is
 * copied, since a field may refer to an object visited later. The root stays inactive through both
 * steps and takes the original's state last.
 */
#include "platform/data/ObjectCloner.h"

// Two passes, like loading: first the objects and components (with a map from every original
// object, transform and component to its copy), then the fields, copied through the registry
// with references remapped through that map.

#include <utility>
#include <vector>

#include "platform/data/ComponentRegistry.h"
#include "platform/log/Debug.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Pairs an original with its copy for the second pass, which then needs no new registry lookup.
// The pointers own nothing.
struct CopiedComponent {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

class ObjectCloner {
public:
    GameObject& CopyTree(const GameObject& original, Transform* parent, bool isRoot) {
        Scene& scene = original.scene();
        // Only the root is marked: "Door" with a child "Handle" becomes "Door(Clone)" with a child
        // "Handle".
        std::string name = isRoot ? original.name() + "(Clone)" : original.name();
        // The root starts inactive whatever the original's state, while a child gets its own state
        // at once, below that inactive root.
        GameObject& copy = isRoot || !original.activeSelf()
                               ? scene.CreateInactiveObject(std::move(name), parent)
                               : scene.CreateObject(std::move(name), parent);
        copy.SetTag(original.tag());
        copy.SetLayer(original.layer());
        const Transform& from = original.transform();
        Transform& to = copy.transform();
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        // The object and its transform are entered separately, because a Ref may point at either.
        remap_.emplace(&original, &copy);
        remap_.emplace(&from, &to);
        CopyComponents(original, copy);
        for (const GameObject* child : original.ChildObjects())
            if (!child->isDestroyed())
                CopyTree(*child, &to, false);
        return copy;
    }

    void CopyFields() const {
        for (const CopiedComponent& c : components_)
            c.type->record->Copy(c.type->self(*c.copy), c.type->constSelf(*c.original), remap_);
    }

private:
    void CopyComponents(const GameObject& original, GameObject& copy) {
        const ComponentRegistry& registry = ComponentRegistry::Instance();
        for (const auto& owned : original.components()) {
            const Component& c = *owned;
            // The copy already has a transform, filled in by CopyTree, so the original's is not
            // created a second time.
            if (&c == &original.transform() || c.isDestroyed())
                continue;
            const ComponentType* type = registry.FindFor(c);
            // The registered type must be exactly the component's own. An entry for a base class
            // would create a different type, and FieldKind's Remap casts the mapped pointer
            // without a check.
            if (type == nullptr || type->create == nullptr ||
                type->type != std::type_index(typeid(c))) {
                Debug::LogError("Instantiate: " + c.TypeName() + " on '" + original.name() +
                                "' is not a registered component type; the copy goes without it.");
                continue;
            }
            Component& made = copy.AttachComponent(type->create());
            made.SetEnabled(c.enabled());
            remap_.emplace(&c, &made);
            components_.push_back({&c, &made, type});
        }
    }

    RefRemap remap_;
    std::vector<CopiedComponent> components_;
};

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    ObjectCloner cloner;
    GameObject& copy = cloner.CopyTree(original, parent, true);
    cloner.CopyFields();
    copy.SetActive(original.activeSelf());
    return copy;
}

GameObject& Instantiate(const GameObject& original, glm::vec3 position, const glm::quat& rotation,
                        Transform* parent) {
    ObjectCloner cloner;
    GameObject& copy = cloner.CopyTree(original, parent, true);
    // Comes after CopyTree, which has set the original's local position and rotation, and replaces
    // them; the copied scale stays.
    copy.transform().SetPositionAndRotation(position, rotation);
    cloner.CopyFields();
    // Must stay last, so that the copy becomes active only with its fields and placement in place.
    copy.SetActive(original.activeSelf());
    return copy;
}

}  // namespace hh
