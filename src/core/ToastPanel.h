#pragma once
// ToastPanel: a short line the game tells the player ("Not enough gold"), over everything and
// never in the way of a touch. Show puts the words up (a PopIn on the same object makes it
// arrive) and the panel hides itself after m_Seconds of game time; showing it again while it
// is up starts its time over.

#include <string>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Text;

class ToastPanel : public Component {
public:
    Ref<Text> m_Text;
    float m_Seconds = 1.6f;

    void Show(const std::string& text);
    // The first toast panel of the scene, shown with `text`; nothing when the scene has none.
    static void ShowIn(Scene& scene, const std::string& text);

    static void Reflect(Reflector<ToastPanel>& r);

protected:
    void Update() override;

private:
    double hideAt_ = 0.0;
};

}  // namespace hh
