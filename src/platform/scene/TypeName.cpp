#include "platform/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hh {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces: component type names are unique without them.
    size_t templateStart = name.find('<');
    size_t cut = name.rfind("::", templateStart);
    if (cut != std::string::npos)
        name.erase(0, cut + 2);
    return name;
}

}  // namespace hh
