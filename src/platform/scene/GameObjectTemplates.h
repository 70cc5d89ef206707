/*
 * Looks components up by type on one object, down its subtree or up its ancestors. GetComponent is
 * the single-object search that the other single-result lookups build on, while the list lookups
 * build on GetComponents. Destroyed components are skipped, so one marked for destruction is no
 * longer found although it still sits in the object's list. Results are raw pointers; the object
 * keeps ownership.
 */
#pragma once
// Template members of GameObject; included at the end of GameObject.h.

#include <type_traits>
#include <typeinfo>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/TypeName.h"

namespace hh {

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->isDestroyed())
            continue;
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from T: comparing the type is enough, and far cheaper.
            const Component& component = *c;
            if (typeid(component) == typeid(T))
                return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T& GameObject::RequireComponent() const {
    if (T* found = GetComponent<T>())
        return *found;
    throw MissingReference("There is no " + TypeName<T>() + " on '" + name_ + "'.");
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->isDestroyed())
            continue;
        // The cast also accepts types derived from T, so asking for a base class gathers all its
        // variants in the order they were attached.
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree, because nothing below it can be
    // active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (GameObject* child : ChildObjects()) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_)
        return out;
    for (T* own : GetComponents<T>())
        out.push_back(own);
    for (GameObject* child : ChildObjects()) {
        for (T* found : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(found);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself and ignores active state, so a component on an inactive
    // ancestor is found too.
    for (const GameObject* o = this; o != nullptr; o = o->ParentObject()) {
        if (T* found = o->GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace hh
