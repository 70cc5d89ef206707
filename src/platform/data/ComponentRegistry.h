#pragma once
// ComponentRegistry: every component type that scene data can name, with its fields and
// callable methods. Types register themselves at start-up with HH_REGISTER_COMPONENT
// (Reflect.h); scene files, button bindings and animation events go through this one table.
//
// Registration happens during static initialisation; afterwards the registry is read-only
// and may be used from the main thread at any time.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/data/RecordType.h"
#include "platform/scene/Component.h"

namespace hh {

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    const RecordType* record = nullptr;
    // Null for abstract types, which can be named in ":Type" references but not created.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;
    void* (*self)(Component&) = nullptr;
    const void* (*constSelf)(const Component&) = nullptr;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // Registers T under name with the fields and methods of T::Reflect (none without one).
    template <class T>
    void Register(std::string name);
    // A second type under a name already taken is refused with a log line.
    void Add(ComponentType type);

    const ComponentType* Find(std::string_view name) const;
    // The entry of the component's own type; else the first entry it is an instance of.
    const ComponentType* FindFor(const Component& component) const;
    // A new component of the named type, or null when the name is unknown or abstract.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The name scene data uses for the component's type (its C++ name when unregistered).
    std::string NameOf(const Component& component) const;
    // Calls a registered method by name, with the engine's exception guard. An unknown
    // method writes one log line and returns false.
    bool Invoke(Component& component, std::string_view method,
                std::optional<int> argument = std::nullopt) const;
    std::vector<std::string> Names() const;

private:
    ComponentRegistry() = default;

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, const ComponentType*> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

}  // namespace hh

#include "platform/data/Reflector.h"

template <class T>
void hh::ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    ComponentType t;
    t.name = std::move(name);
    t.type = typeid(T);
    t.record = &RecordTypeOf<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    t.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    t.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    t.constSelf = [](const Component& c) -> const void* { return static_cast<const T*>(&c); };
    Add(std::move(t));
}
