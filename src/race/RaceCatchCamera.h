#pragma once
// RaceCatchCamera: while the race ghost eats (stage Grab) the view turns to it, so the player
// sees the racer pulled into its hand and eaten instead of an empty course. The camera object
// is switched on for the Grab stage only; the camera brain blends to it and back.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class RaceCatchCamera : public Component {
public:
    Ref<GameObject> m_Camera;

    static void Reflect(Reflector<RaceCatchCamera>& r);

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace hh
