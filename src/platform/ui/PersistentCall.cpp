#include "platform/ui/PersistentCall.h"

#include "platform/data/Reflect.h"
#include "platform/scene/CallbackGuard.h"

namespace hh {

void PersistentCall::Reflect(Reflector<PersistentCall>& r) {
    r.Field("target", &PersistentCall::target);
    r.Field("method", &PersistentCall::method);
    r.Property("arg", &PersistentCall::ArgOrZero, &PersistentCall::SetArg);
}

void PersistentCall::Invoke(std::optional<int> eventValue) const {
    GuardedCall("event binding " + method, [&] {
        ComponentRegistry::Instance().Invoke(*target.Get(), method, arg ? arg : eventValue);
    });
}

}  // namespace hh
