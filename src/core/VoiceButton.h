#pragma once
// One of the settings panel's two sound buttons: switches the sound on or off and swaps
// itself for its partner button.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class VoiceButton : public Component {
public:
    Ref<GameObject> m_Other;  // the partner button shown after a press

    // Called after the button's own Mute binding: hide this button, show the partner.
    void OnClick();

    static void Reflect(Reflector<VoiceButton>& r);

protected:
    void Awake() override;
};

}  // namespace hh
