#pragma once
// Animator: runs an AnimatorController on its object. Each frame, in the Animation phase
// (after LateUpdate), every layer advances its state, fires the events its clip passed, takes
// the first transition whose conditions hold (any-state transitions first), and the layers'
// poses are written to the animated parts: layer 0 fully, each later layer over the ones
// before with its weight. Parts that some clip animates but the current states do not are
// put back to the pose they had when first bound.
//
// Animation events call a method by name, with the event's int when it has one, on every
// component of this object that declares it (see platform/data/Reflect.h). They fire only on
// layers whose weight is above 0, after the pose is written.
//
// Enabling the animator (activating its object) restarts it: parameters take their defaults,
// every layer its default state and weight. Unknown parameters, states and missing
// receivers are logged once per animator and name; a bad layer index throws
// std::out_of_range.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorPose.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Animator : public Component {
public:
    const AnimatorController* controller() const { return controller_.get(); }
    // Restarts the animator on the new controller and binds its parts.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Multiplies every state's speed.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    // Weight in [0, 1]; throws std::out_of_range for a bad index.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Jumps to the named state at normalizedTime (0 = its start) with no cross-fade; layer -1
    // means the first layer that has the state. Events from that time on fire next frame.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    // The state the layer is in; during a cross-fade, the one it fades from. Layer indices
    // below throw std::out_of_range when bad (every index is bad without a controller).
    std::string_view GetCurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view stateName) const;
    // Time in the current state over its length: 1.5 is half-way through the second pass.
    float GetNormalizedTime(int layer) const;
    bool IsInTransition(int layer) const;

    // Looks the animated parts up again below this object; parts already bound stay bound.
    void Rebind();
    // Engine-facing: one step of dt seconds (run by the animation system).
    void Tick(float dt);

    static void Reflect(Reflector<Animator>& r) {
        r.Field("controller", &Animator::controllerPath_);
        r.Field("speed", &Animator::speed_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead {
        int state = -1;
        double time = 0.0;      // seconds in the state, at speed
        double stepFrom = 0.0;  // time before the last step, for exit times
        double handled = 0.0;   // events up to here have fired
    };
    struct LayerRun {
        Playhead current;
        Playhead next;  // state >= 0 while cross-fading
        double fadeElapsed = 0.0;
        double fadeDuration = 0.0;
        float weight = 1.f;
    };
    struct FiredEvent {
        const AnimationEvent* event;
        const AnimationClip* clip;
    };

    void Restart();
    int Parameter(std::string_view name, ParameterType type, bool reading = false) const;
    LayerRun& CheckedLayer(int layer);
    const LayerRun& CheckedLayer(int layer) const;
    void Warn(const std::string& key, const std::string& message) const;

    void StepLayer(int index, double dt, bool fireEvents);
    void Advance(const AnimatorState& state, Playhead& head, double dt, bool fireEvents);
    void Enter(int index, const StateTransition& transition, bool fireEvents);
    const StateTransition* FindTransition(const AnimatorLayer& layer, const LayerRun& run) const;
    bool Passes(const StateTransition& t, const AnimatorState& from, const Playhead& head) const;
    void ConsumeTriggers(const StateTransition& t);
    void SamplePose(int index);
    void DispatchEvents();

    std::shared_ptr<const AnimatorController> controller_;
    AssetPath controllerPath_;
    float speed_ = 1.f;
    std::vector<float> parameters_;
    std::vector<LayerRun> layers_;
    AnimatorPose pose_;
    // Per-frame scratch, kept to avoid allocating every frame.
    std::vector<const AnimationEvent*> passed_;
    std::vector<FiredEvent> fired_;
    std::vector<Component*> receivers_;
    mutable std::set<std::string> warned_;
};

}  // namespace hh
