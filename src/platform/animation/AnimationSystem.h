#pragma once
// Runs the enabled animators of a scene in the Animation phase, after LateUpdate and before
// the camera brain, in the order they were enabled.

#include <vector>

#include "platform/scene/SceneSystem.h"

namespace hh {

class Animator;

class AnimationSystem : public SceneSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    const std::vector<Animator*>& animators() const { return animators_; }

    int Order() const override { return SystemOrder::kAnimation; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    void OnComponentDestroyed(Component& component) override;

private:
    std::vector<Animator*> animators_;
    std::vector<Animator*> scratch_;
};

}  // namespace hh
