#pragma once
// Everything a component needs to appear in scene data: Reflector<T> for its static Reflect
// function, HH_ENUM_NAMES for its enums, and HH_REGISTER_COMPONENT for its .cpp file:
//
//   // BoxCollider.cpp, at namespace scope
//   HH_REGISTER_COMPONENT(BoxCollider);             // scene files say "type": "BoxCollider"
//   HH_REGISTER_COMPONENT_AS(LegacyThing, "Thing");  // under another name

#include <string>
#include <string_view>

#include "platform/data/AssetPath.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/EnumTable.h"
#include "platform/data/Reflector.h"

namespace hh {

// The type's name without namespaces: "BoxCollider" for hh::BoxCollider.
template <class T>
std::string ShortTypeName() {
    const std::string& full = TypeName<T>();
    size_t cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(std::string name) {
        ComponentRegistry::Instance().Register<T>(std::move(name));
    }
};

}  // namespace hh

#define HH_DATA_CONCAT_(a, b) a##b
#define HH_DATA_CONCAT(a, b) HH_DATA_CONCAT_(a, b)

#define HH_REGISTER_COMPONENT_AS(T, name)                                                   \
    [[maybe_unused]] static const ::hh::ComponentRegistrar<T> HH_DATA_CONCAT(hhRegistrar_,  \
                                                                             __COUNTER__) { \
        name                                                                                \
    }

#define HH_REGISTER_COMPONENT(T) HH_REGISTER_COMPONENT_AS(T, ::hh::ShortTypeName<T>())
