#pragma once
// CharacterController: the game's own controller on the player's character (not a physics
// controller). It feeds the walking animation and gates movement input.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Animator;

class CharacterController : public Component {
public:
    Ref<Animator> m_Animator;  // scene data
    bool m_ControlEnable = true;

    // A movement step: sets the animation float "MoveSpeed" to 10 (never reset; the
    // character's controller decides what it drives).
    void StartMove();
    bool IsControlEnable() const { return m_ControlEnable; }
    void SetControlEnable(bool enable) { m_ControlEnable = enable; }

    static void Reflect(Reflector<CharacterController>& r);
};

}  // namespace hh
