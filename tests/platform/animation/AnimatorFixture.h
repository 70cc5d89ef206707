/*
 * Builds a small scene in the constructor, attaches an animator with a controller parsed from JSON
 * in Animate, and advances time in fixed steps with Frames. Animate must come before State or any
 * use of the animator, which is null until then.
 */
#pragma once
// A scene with one animated object ("Ghost" with the child "Body/Arm") and a frame stepper.

#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "support/StrictLog.h"

namespace hh::test {

class AnimatorFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    AnimatorFixture() {
        ghost = &scene.CreateObject("Ghost");
        GameObject& body = scene.CreateObject("Body", &ghost->transform());
        arm = &scene.CreateObject("Arm", &body.transform()).transform();
        // Not the origin, so a test can tell the restored pose from a zeroed one.
        arm->SetLocalPosition({1, 2, 3});
    }

    Animator& Animate(const std::string& json) {
        animator = &ghost->AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(json, "test.json"));
        return *animator;
    }

    void TearDown() override { log.Check(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Frame(kDt);
    }
    std::string State(int layer = 0) const {
        return std::string(animator->GetCurrentStateName(layer));
    }

    // Declared before the scene, so it is built first and outlives it.
    StrictLog log;
    Scene scene;
    GameObject* ghost = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
};

}  // namespace hh::test
