#pragma once
// SimulatedToastPanel: where the simulated publisher's toasts show on the desktop. On a phone
// the publisher's SDK draws its own toast over the game; here a small panel of the scene takes
// that place: Show puts the text up and the panel hides itself after m_Seconds of game time.

#include <string>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Text;

class SimulatedToastPanel : public Component {
public:
    Ref<Text> m_Text;        // the toast's words
    float m_Seconds = 2.5f;  // how long a toast stays up

    void Show(const std::string& text);
    // Game time at which the toast on screen goes away.
    double hideAt() const { return hideAt_; }

    static void Reflect(Reflector<SimulatedToastPanel>& r);

protected:
    void Update() override;

private:
    double hideAt_ = 0.0;
};

}  // namespace hh
