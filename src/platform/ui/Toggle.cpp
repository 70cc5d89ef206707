/*
 * Flips an on/off state on a click or from code, keeps it in step with an optional group, and
 * shows it by enabling a graphic. Changes go through Set, which may refuse to switch off, then
 * tells the group, the graphic and the listeners in that order. Group membership lasts only while
 * the toggle is enabled, and registered_ records whether it currently holds.
 */
#include "platform/ui/Toggle.h"

#include "platform/data/Reflect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace hh {

void Toggle::Reflect(Reflector<Toggle>& r) {
    r.Base<Selectable>();
    r.Field("isOn", &Toggle::isOn_);
    r.Field("group", &Toggle::group_);
    r.Field("graphic", &Toggle::graphic_);
    r.Property(
        "onValueChanged", [](const Toggle& t) { return t.onValueChanged_.persistentCalls(); },
        [](Toggle& t, std::vector<PersistentCall> calls) {
            t.onValueChanged_.SetPersistentCalls(std::move(calls));
        });
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Must happen before group_ is overwritten, or the old group could no longer be reached to
    // unregister.
    if (registered_) {
        if (ToggleGroup* old = group_.TryGet())
            old->Unregister(*this);
        registered_ = false;
    }
    group_ = group;
    // A disabled toggle only remembers its group; OnEnable calls SetGroup again to register.
    if (group != nullptr && isActiveAndEnabled()) {
        group->Register(*this);
        registered_ = true;
        if (isOn_)
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsInteractable())
        return;
    // Change handlers run inside this bracket, so one that calls Deny makes EndTap report the tap
    // as denied.
    BeginTap();
    SetIsOn(!isOn_);
    EndTap();
}

void Toggle::OnEnable() {
    SetGroup(group_.TryGet());
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // group_ itself is kept, so enabling again rejoins the same group.
    if (registered_) {
        if (ToggleGroup* g = group_.TryGet())
            g->Unregister(*this);
        registered_ = false;
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on)
        return;
    ToggleGroup* g = InActiveGroup() ? group_.TryGet() : nullptr;
    if (g != nullptr && !on && !g->allowSwitchOff() && !g->AnyOtherOn(*this))
        return;  // the group keeps one on
    // Stored before anyone is notified, so the group and the listeners already read the new state.
    isOn_ = on;
    if (g != nullptr && on)
        g->NotifyToggleOn(*this, sendCallback);
    UpdateGraphic();
    if (sendCallback)
        onValueChanged_.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.TryGet())
        g->SetEnabled(isOn_);
}

bool Toggle::InActiveGroup() const {
    ToggleGroup* g = group_.TryGet();
    return g != nullptr && registered_ && g->isActiveAndEnabled() && isActiveAndEnabled();
}

HH_REGISTER_COMPONENT(Toggle);

}  // namespace hh
