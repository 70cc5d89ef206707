#pragma once
// Selectable: the base of the controls (Button, Toggle, Slider). A control that is not
// interactable, or not active and enabled, ignores the pointer.

#include "platform/scene/Component.h"

namespace hh {

template <class T>
class Reflector;

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    static void Reflect(Reflector<Selectable>& r);

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

}  // namespace hh
