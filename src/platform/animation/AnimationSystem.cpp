/*
 * Ticks each listed animator once per Animation phase with the scene clock's delta time, from Add
 * until Remove or the component's destruction takes it off the list.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/Scene.h"

namespace hh {

void AnimationSystem::Add(Animator& animator) {
    // Adding an animator twice has no effect; a second entry would tick it twice a frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimationSystem::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::Animation)
        return;
    float dt = static_cast<float>(scene.clock().deltaTime);
    // Event handlers may enable or disable animators; walk a copy and skip the removed.
    scratch_ = animators_;
    for (Animator* animator : scratch_) {
        if (std::find(animators_.begin(), animators_.end(), animator) != animators_.end())
            GuardedCall(*animator, "Animation", [&] { animator->Tick(dt); });
    }
}

void AnimationSystem::OnComponentDestroyed(Component& component) {
    // The component can be of any type, so the addresses are compared as Component pointers.
    std::erase_if(animators_,
                  [&](Animator* a) { return static_cast<Component*>(a) == &component; });
}

}  // namespace hh
