#include "hideandseek/CharacterController.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

const char* kRunner = R"({
  "parameters": [ {"name": "MoveSpeed", "type": "float", "default": 0} ],
  "layers": [ { "name": "Base", "states": [ {"name": "Idle"} ] } ] })";

// Whether stick input is taken is checked where the stick steers (the hide phase, the pads).
TEST(CharacterControllerTest, AStepFeedsTheWalkSpeed) {
    LogCapture log;
    Scene scene;
    GameObject& player = scene.CreateObject("Player");
    auto& animator = player.AddComponent<Animator>();
    animator.SetController(AnimatorController::FromJson(kRunner, "runner.json"));
    auto& controller = player.AddComponent<CharacterController>();
    controller.m_Animator = animator;

    controller.StartMove();
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 10.f);
    scene.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 10.f);  // never reset
}

}  // namespace
}  // namespace hh
