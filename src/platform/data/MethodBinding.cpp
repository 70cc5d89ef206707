/*
 * Resolves the target at the moment of the call: a live one goes to the registry with method and
 * argument, a missing one is logged and gives false.
 */
#include "platform/data/MethodBinding.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/log/Debug.h"

namespace hh {

bool MethodBinding::Invoke() const {
    Component* c = target.TryGet();
    if (c == nullptr) {
        Debug::LogError("Cannot call " + method + ": its target " +
                        (target.IsSet() ? "has been destroyed." : "is not set."));
        return false;
    }
    return ComponentRegistry::Instance().Invoke(*c, method, argument);
}

}  // namespace hh
