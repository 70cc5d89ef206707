#pragma once
// Toggle: an on/off control. A click flips it; onValueChanged reports every change (also
// changes made in code through SetIsOn, not those through SetIsOnWithoutNotify). The
// `graphic` (a check mark) is enabled exactly while the toggle is on. Scene-data bindings of
// onValueChanged without "arg" get 1 for on and 0 for off.

#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hh {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.TryGet(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.TryGet(); }
    void SetGraphic(Graphic* graphic);

    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(Reflector<Toggle>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateGraphic(); }

private:
    friend class ToggleGroup;

    void Set(bool on, bool sendCallback);
    void UpdateGraphic();
    bool InActiveGroup() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
    bool registered_ = false;
};

}  // namespace hh
