#pragma once
// Engine services that take part in the frame (physics, navigation, tweens, animators,
// cameras, drawing) are scene systems: the scene owns them and calls them at every phase, in
// their declared order (see Scene.h for the whole frame).

namespace hh {

class Component;
class Scene;

// The phases of a frame that systems can join, in the order they run. Component callbacks
// run between them: Input, Start, [FixedUpdate, FixedStep]*, Update, sequences, Navigation,
// Tweens, LateUpdate, Animation, CameraBrain, Draw, then destruction of what was destroyed.
enum class FramePhase {
    Input,
    FixedStep,
    Navigation,
    Tweens,
    Animation,
    CameraBrain,
    Draw,
    EndOfFrame
};

// Where each system runs within a phase, lowest first; systems of equal order run in the
// order they were created. Every system is called at every phase, so the order also says
// when one sees another's work: the event system routes the touches the input system has
// just taken, and the physics world marks its query cache stale after the systems that move
// things in a phase and before tween callbacks and the bot look at the world.
namespace SystemOrder {
constexpr int kInput = 0;
constexpr int kEvents = 10;
constexpr int kCameras = 20;
constexpr int kRender = 30;
constexpr int kAnimation = 40;
constexpr int kNavigation = 50;
constexpr int kPhysics = 60;
constexpr int kPlayer = 70;  // a scripted player (the bot), after the world has settled
constexpr int kTweens = 80;
constexpr int kDefault = 100;  // systems that declare nothing: after the engine's own
}  // namespace SystemOrder

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // This system's place within every phase (SystemOrder); fixed for its lifetime.
    virtual int Order() const { return SystemOrder::kDefault; }
    virtual void OnPhase(FramePhase /*phase*/, Scene& /*scene*/) {}
    // A component is about to be deleted (its OnDestroy has run).
    virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace hh
