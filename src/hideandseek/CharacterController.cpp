/*
 * Sets one float on the Animator assigned in the scene, and registers the fields and StartMove by
 * name so that scene data and callers by name can reach them.
 */
#include "hideandseek/CharacterController.h"

#include "platform/animation/Animator.h"
#include "platform/data/Reflect.h"

namespace hh {
namespace {

constexpr float kMoveSpeed = 10.f;

}  // namespace

void CharacterController::StartMove() {
    m_Animator->SetFloat("MoveSpeed", kMoveSpeed);
}

void CharacterController::Reflect(Reflector<CharacterController>& r) {
    r.Field("m_Animator", &CharacterController::m_Animator);
    r.Field("m_ControlEnable", &CharacterController::m_ControlEnable);
    r.Method("StartMove", &CharacterController::StartMove);
}

HH_REGISTER_COMPONENT(CharacterController);

}  // namespace hh
