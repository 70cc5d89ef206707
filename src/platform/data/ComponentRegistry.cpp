/*
 * Stores the component types and looks them up by scene name or by C++ type. The list owns the
 * entries, and both maps point into it. Create and Invoke build on these lookups and reach the
 * concrete class through the function pointers in its entry.
 */
#include "platform/data/ComponentRegistry.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"

namespace hh {

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on the first call, so registrations during static initialisation find it ready in
    // whatever order the source files are initialised.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    if (byName_.count(type.name) != 0) {
        Debug::LogError("Component type '" + type.name +
                        "' is registered twice; the second registration is ignored.");
        return;
    }
    // Each entry has its own allocation, so the pointers in the maps stay valid when the vector
    // grows.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* t = types_.back().get();
    byName_.emplace(t->name, t);
    // A C++ type registered under two names keeps the first one here, though both names can be
    // found in byName_.
    byType_.emplace(t->type, t);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
    auto it = byType_.find(std::type_index(typeid(component)));
    if (it != byType_.end())
        return it->second;
    // An unregistered subclass ends up here and gets the earliest registered match, which need not
    // be its nearest base.
    for (const auto& t : types_)
        if (t->isInstance(component))
            return t.get();
    return nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const ComponentType* t = Find(name);
    if (t == nullptr || t->create == nullptr)
        return nullptr;
    return t->create();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    auto it = byType_.find(std::type_index(typeid(component)));
    return it != byType_.end() ? it->second->name : component.TypeName();
}

bool ComponentRegistry::Invoke(Component& component, std::string_view method,
                               std::optional<int> argument) const {
    const ComponentType* t = FindFor(component);
    const MethodInfo* m = t ? t->record->FindMethod(method) : nullptr;
    if (m == nullptr) {
        Debug::LogError("Cannot call " + component.TypeName() + "." + std::string(method) +
                        " on '" + component.gameObject().name() + "': no such method.");
        return false;
    }
    // The method takes an untyped pointer, so the entry first casts to the registered class; the
    // address of the Component base may differ from it.
    void* self = t->self(component);
    GuardedCall(component, method, [&] { m->call(self, argument); });
    // True means that the method was found, not that it ran without an exception.
    return true;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& t : types_)
        out.push_back(t->name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace hh
