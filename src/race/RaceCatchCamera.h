#pragma once
// RaceCatchCamera: when the ghost has caught the player (stage Grab with the player held), the
// view turns to the ghost, so the player sees their own racer pulled into its hand and eaten.
// An NPC's catch keeps the player's view: the player is still steering, and the ghost is in
// that view anyway. The camera object is switched on for the player's catch only; the camera
// brain blends to it and back.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class RacePlayer;

class RaceCatchCamera : public Component {
public:
    Ref<GameObject> m_Camera;
    Ref<RacePlayer> m_Player;

    // The ghost is eating the player's racer: the catch view has the screen.
    bool PlayerCaught() const;

    static void Reflect(Reflector<RaceCatchCamera>& r);

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace hh
