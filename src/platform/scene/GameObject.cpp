/*
 * Carries active state, component ownership and destruction marks through the object tree.
 * SetActive works out the parent's state and RefreshActive pushes the result down, notifying an
 * object's components before its children. MarkDestroyed only flags a subtree; the objects stay in
 * memory until the scene deletes them. Changes to the set of components raise a global counter
 * that caches can compare.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/log/Misuse.h"
#include "platform/scene/HierarchyVersion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {
std::uint64_t g_componentSetVersion = 0;
}  // namespace

std::uint64_t ComponentSetVersion() {
    return g_componentSetVersion;
}

void GameObject::ComponentSetChanged() {
    ++g_componentSetVersion;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    ComponentSetChanged();
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    // Wired up by hand rather than through AttachComponent, so nothing is notified here; the
    // object starts inactive, and the first RefreshActive that turns it on reaches the Transform
    // too.
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    HH_MISUSE_IF(layer < 0 || layer > 31, "GameObject::SetLayer: layer " + std::to_string(layer) +
                                              " of '" + name_ + "' is outside 0..31; clamped.");
    layer_ = std::clamp(layer, 0, 31);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    if (destroyed_)
        return;
    Transform* parent = transform_->parent();
    RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !destroyed_;
    if (now == activeInHierarchy_)
        return;
    // Stored before any callback runs, so a nested SetActive compares against the new state.
    activeInHierarchy_ = now;
    if (now)
        scene_->passLists().ActivityChanged();
    // Index loops: callbacks may add components or children, or flip our state again.
    for (size_t i = 0; i < components_.size(); ++i) {
        // A callback flipped the object again, and the nested call has already notified the
        // components of the newer state.
        if (activeInHierarchy_ != now)
            break;
        Component* c = components_[i].get();
        if (now)
            c->NotifyActivated();
        else
            c->NotifyDeactivated();
    }
    std::vector<GameObject*> children = ChildObjects();
    for (GameObject* child : children) {
        if (child->transform_->parent() != transform_)
            continue;  // moved away meanwhile
        // Passes the current state, not the one this call began with, since a callback may have
        // changed it.
        child->RefreshActive(activeInHierarchy_);
    }
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    assert(component && component->gameObject_ == nullptr);
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentSetChanged();
    scene_->componentsChanged();
    if (activeInHierarchy_)
        c.NotifyActivated();
    return c;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform_->children().size());
    for (Transform* t : transform_->children())
        out.push_back(&t->gameObject());
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::MarkDestroyed() {
    if (destroyed_)
        return;
    // activeInHierarchy_ stays as it was; isActiveAndEnabled turns false through each component's
    // own flag.
    destroyed_ = true;
    ComponentSetChanged();
    for (auto& c : components_)
        c->destroyed_ = true;
    for (GameObject* child : ChildObjects())
        child->MarkDestroyed();
}

void GameObject::RemoveComponent(Component& component) {
    // Erasing the owning pointer deletes the component, so the reference passed in is dead
    // afterwards.
    std::erase_if(components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    ComponentSetChanged();
    scene_->componentsChanged();
}

}  // namespace hh
