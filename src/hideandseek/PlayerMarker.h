#pragma once
// PlayerMarker: the player's hide tip, the marker that follows the player on screen. Over the
// figure it shows the "YOU" label; once the player has turned into its prop, an arrow pointing
// down at the prop instead, so the player keeps seeing where they stand among the props. It
// never leaves the screen's safe area (a player near the top of the picture keeps a marker
// just under the status bar).

#include <glm/vec2.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class PlayerMarker : public Component {
public:
    Ref<GameObject> m_Label;  // scene data: shown over the figure
    Ref<GameObject> m_Arrow;  // scene data: shown over the prop

    // Shows the label or the arrow and puts the marker's pivot on the screen point (pixels),
    // moved as little as needed to keep its rectangle inside the safe area.
    void Place(glm::vec2 screen, bool overProp);

    static void Reflect(Reflector<PlayerMarker>& r);
};

}  // namespace hh
