#pragma once
// GameObject: a named node of the scene with a Transform and a list of components.
// Objects are created and destroyed by their Scene.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace hh {

class Component;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer index 0..31; another index is a misuse (clamped into the range).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable or OnDisable on this object and its children at once, parents
    // first. Safe inside callbacks: nested changes take effect immediately.
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // Adds a component. On an object active in the hierarchy, Awake and OnEnable run before
    // this returns; Start runs before the component's first update.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    // The first component of type T (Transform included), or null.
    template <class T>
    T* GetComponent() const;
    // The first component of type T; throws MissingReference when there is none.
    template <class T>
    T& RequireComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first, self first; only active objects unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The objects of the direct children, in order.
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;

private:
    friend class Scene;
    friend class Transform;

    static void ComponentSetChanged();  // see ComponentSetVersion()
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void RemoveComponent(Component& component);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace hh

#include "platform/scene/GameObjectTemplates.h"
