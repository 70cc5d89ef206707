#pragma once
// Engine services that take part in the frame (physics, tweens, animators, cameras, drawing)
// are scene systems: the scene owns them and calls them at their phases.

namespace hh {

class Component;
class Scene;

// The phases of a frame that systems can join, in the order they run. Component callbacks
// run between them: Input, Start, [FixedUpdate, FixedStep]*, Update, sequences, Tweens,
// LateUpdate, Animation, CameraBrain, Draw, then destruction of what was destroyed.
enum class FramePhase { Input, FixedStep, Tweens, Animation, CameraBrain, Draw, EndOfFrame };

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/, Scene& /*scene*/) {}
    // A component is about to be deleted (its OnDestroy has run).
    virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace hh
