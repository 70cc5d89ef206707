#include "platform/ui/Button.h"

#include "platform/data/Reflect.h"

namespace hh {

void Button::Reflect(Reflector<Button>& r) {
    r.Base<Selectable>();
    r.Property(
        "onClick", [](const Button& b) { return b.onClick_.persistentCalls(); },
        [](Button& b, std::vector<PersistentCall> calls) {
            b.onClick_.SetPersistentCalls(std::move(calls));
        });
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) {
        Deny();  // shown, but it cannot act: say so instead of doing nothing
        return;
    }
    BeginTap();
    onClick_.Invoke();
    EndTap();
}

HH_REGISTER_COMPONENT(Button);

}  // namespace hh
