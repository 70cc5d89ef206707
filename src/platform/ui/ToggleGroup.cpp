/*
 * Tracks the toggles that have joined, in join order, and switches the others off when one of them
 * goes on. Toggles call in to join, leave and report; queries read their live isOn state, so the
 * group keeps no record of its own of which one is on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/data/Reflect.h"
#include "platform/ui/Toggle.h"

namespace hh {

void ToggleGroup::Reflect(Reflector<ToggleGroup>& r) {
    r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn())
            on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // The old setting is put back afterwards. ActiveToggles returns its own vector, so handlers
    // that change toggles_ do not disturb the loop.
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;  // let the last one go too
    for (Toggle* t : ActiveToggles())
        t->Set(false, sendCallback);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Joining twice keeps a single entry at its first position.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // A copy: change handlers may move toggles in or out of the group.
    const std::vector<Toggle*> others = toggles_;
    // A toggle that left during an earlier handler is skipped.
    for (Toggle* t : others)
        if (t != &toggle && t->isOn() &&
            std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end())
            t->Set(false, sendCallback);
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

void ToggleGroup::OnDestroy() {
    // Toggles still listed must not go on believing they are registered.
    for (Toggle* t : toggles_)
        t->registered_ = false;
    toggles_.clear();
}

HH_REGISTER_COMPONENT(ToggleGroup);

}  // namespace hh
