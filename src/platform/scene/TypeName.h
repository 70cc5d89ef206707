#pragma once
// Readable type names for logs and the component registry ("GameManager", not
// "N2hh11GameManagerE").

#include <string>
#include <typeinfo>

namespace hh {

// Demangled name without namespaces ("GameManager", "Ref<Transform>" stays templated).
std::string TypeNameOf(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf(typeid(T));
    return name;
}

}  // namespace hh
