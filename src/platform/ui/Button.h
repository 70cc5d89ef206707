#pragma once
// Button: raises onClick when clicked (press and release on it, see EventSystem.h). Scene
// data binds methods with "onClick": [{"target": "@/Path:Type", "method": "Name"}].
// A click on a shown button that is not interactable is denied (Selectable::Deny).

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hh {

class Button : public Selectable, public IPointerClickHandler {
public:
    // The event itself: add listeners, or assign a new UiEvent<> to replace it as a whole.
    UiEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(Reflector<Button>& r);

private:
    UiEvent<> onClick_;
};

}  // namespace hh
