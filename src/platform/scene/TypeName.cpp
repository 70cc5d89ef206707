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
    constexpr std::string_view prefix = "hh::";
    if (name.rfind(prefix, 0) == 0)
        name.erase(0, prefix.size());
    return name;
}

}  // namespace hh
