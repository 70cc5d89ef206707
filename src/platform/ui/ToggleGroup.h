#pragma once
// ToggleGroup: keeps at most one of its toggles on. Switching one on switches the others off
// first (each raising its own change event). Unless allowSwitchOff is set, the one that is on
// cannot be switched off directly. The group never switches a toggle on by itself.
// Toggles join while they are active and enabled.

#include <vector>

#include "platform/scene/Component.h"

namespace hh {

template <class T>
class Reflector;
class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    // Toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    // Toggle-facing.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);
    bool AnyOtherOn(const Toggle& toggle) const;

    static void Reflect(Reflector<ToggleGroup>& r);

protected:
    void OnDestroy() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;  // toggles leave in their OnDisable
};

}  // namespace hh
