#include "platform/ui/PersistentCall.h"

#include "platform/data/Reflect.h"
#include "platform/scene/CallbackGuard.h"

namespace hh {

void PersistentCall::Reflect(Reflector<PersistentCall>& r) {
    r.Field("target", &PersistentCall::target);
    r.Field("method", &PersistentCall::method);
    // A plain field, so that copies keep "no argument" as it is.
    r.Field("arg", &PersistentCall::arg);
    // The spelling of platform/data's MethodBinding, so one binding text works for both.
    r.Field("argument", &PersistentCall::arg);
}

void PersistentCall::Invoke(std::optional<int> eventValue) const {
    GuardedCall("event binding " + method, [&] {
        ComponentRegistry::Instance().Invoke(*target.Get(), method,
                                             argument() ? argument() : eventValue);
    });
}

}  // namespace hh
