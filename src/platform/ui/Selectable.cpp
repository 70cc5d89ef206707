#include "platform/ui/Selectable.h"

#include "platform/data/Reflect.h"

namespace hh {

void Selectable::Reflect(Reflector<Selectable>& r) {
    r.Field("interactable", &Selectable::interactable_);
}

}  // namespace hh
