/*
 * Plays the states of an animator controller on an object. Restart builds the running data:
 * parameters_ and layers_ match the controller's lists index by index, and each layer has a
 * playhead for its current state and one for the state it fades to. The setters and Play only
 * change this data, and the next Tick acts on it. Tick moves the playheads, collects passed events
 * in fired_, takes transitions, writes the pose and finally empties fired_ by calling the
 * handlers. A change of controller must go through SetController, or the indices would no longer
 * match.
 */
#include "platform/animation/Animator.h"

// A frame of the animator: every layer steps (time, events, one transition), samples its
// state (and the state it fades to) into a layer pose, and the layer poses are mixed into one
// pose, starting from the rest pose captured when the parts were bound. Only then is the pose
// written and are the events dispatched, so handlers see this frame's pose and may freely
// change parameters, states or objects.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/animation/AnimationSystem.h"
#include "platform/log/Debug.h"
#include "platform/math/MathUtil.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace hh {

HH_REGISTER_COMPONENT(Animator);

namespace {

// Start marks sit a hair before the start time, so events placed exactly there fire.
constexpr double kBeforeStart = 1e-9;

}  // namespace

// ---- set-up ----

void Animator::Awake() {
    // A controller set earlier through SetController takes precedence over the path.
    if (!controller_ && !controllerPath_.empty())
        controller_ = Resources::Load<AnimatorController>(controllerPath_.path);
}

void Animator::OnEnable() {
    // Binding and restarting come before registration, so the animation system gets an animator
    // that is ready to tick.
    Rebind();
    Restart();
    scene().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    scene().System<AnimationSystem>().Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Rebind keeps parts that are already bound, so the old controller's bindings have to be
    // dropped first.
    pose_.Unbind();
    Rebind();
    Restart();
}

void Animator::Rebind() {
    pose_.Bind(controller_.get(), transform());
}

// Without a controller both lists stay empty, so layerCount() is 0 and every layer index is out of
// range.
void Animator::Restart() {
    layers_.clear();
    parameters_.clear();
    if (!controller_)
        return;
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_.push_back(p.defaultValue);
    for (const AnimatorLayer& layer : controller_->layers) {
        LayerRun run;
        run.current = {layer.defaultState, 0.0, -kBeforeStart, -kBeforeStart};
        run.weight = layer.weight;
        layers_.push_back(run);
    }
}

// ---- parameters ----

void Animator::Warn(const std::string& key, const std::string& message) const {
    // The prefix in the key ("p:", "t:", "s:", "e:") keeps a missing parameter and a missing state
    // of the same name apart, so each gets its own warning. Restarting does not clear the set.
    if (warned_.insert(key).second)
        Debug::LogWarning("Animator on '" + gameObject().name() + "': " + message);
}

// Returns the parameter's index, or -1 after a warning when there is no controller, no such name
// or the type does not fit. Setters then do nothing, and getters return false or 0.
int Animator::Parameter(std::string_view name, ParameterType type, bool reading) const {
    if (!controller_) {
        Warn("", "no controller, so parameter '" + std::string(name) + "' does nothing");
        return -1;
    }
    int index = controller_->FindParameter(name);
    if (index < 0) {
        Warn("p:" + std::string(name),
             "no parameter '" + std::string(name) + "' in controller '" + controller_->name + "'");
        return -1;
    }
    ParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
    // A trigger reads as a bool (is it set?) but is only set through SetTrigger.
    bool boolRead = reading && type == ParameterType::Bool && actual == ParameterType::Trigger;
    // GetBool on a trigger passes here, while SetBool on one warns and changes nothing.
    if (actual != type && !boolRead) {
        Warn("t:" + std::string(name), "parameter '" + std::string(name) + "' has another type");
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, ParameterType::Bool);
    if (i >= 0)
        parameters_[static_cast<size_t>(i)] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, ParameterType::Bool, true);
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, ParameterType::Float);
    if (i >= 0)
        parameters_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, ParameterType::Float, true);
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.f;
}

void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, ParameterType::Trigger);
    if (i >= 0)
        parameters_[static_cast<size_t>(i)] = 1.f;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, ParameterType::Trigger);
    if (i >= 0)
        parameters_[static_cast<size_t>(i)] = 0.f;
}

// ---- layers and states ----

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

Animator::LayerRun& Animator::CheckedLayer(int layer) {
    if (layer < 0 || layer >= layerCount())
        throw std::out_of_range("Animator on '" + gameObject().name() + "': no layer " +
                                std::to_string(layer) + " (it has " + std::to_string(layerCount()) +
                                ")");
    return layers_[static_cast<size_t>(layer)];
}

const Animator::LayerRun& Animator::CheckedLayer(int layer) const {
    // The other overload changes nothing itself, and its result becomes const again on return.
    return const_cast<Animator*>(this)->CheckedLayer(layer);
}

void Animator::SetLayerWeight(int layer, float weight) {
    CheckedLayer(layer).weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::GetLayerWeight(int layer) const {
    return CheckedLayer(layer).weight;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Layer -1 searches all layers; any other negative value does the same. Otherwise the loop
    // visits the one given layer, and CheckedLayer throws if it is too high. With -1 and no layers
    // the loop is skipped and only the warning remains.
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? layerCount() - 1 : layer;
    for (int i = first; i <= last; ++i) {
        LayerRun& run = CheckedLayer(i);
        const AnimatorLayer& def = controller_->layers[static_cast<size_t>(i)];
        int state = def.FindState(stateName);
        if (state < 0)
            continue;
        // Turns the fraction into state time: 0.5 in a state lasting 2 s starts at 1 s. Negative
        // fractions count as 0.
        double start =
            std::max(0.f, normalizedTime) * def.states[static_cast<size_t>(state)].duration();
        run.current = {state, start, start - kBeforeStart, start - kBeforeStart};
        // Drops a running cross-fade, which would otherwise replace the state just set when it
        // ends.
        run.next.state = -1;
        return;
    }
    Warn("s:" + std::string(stateName), "no state '" + std::string(stateName) + "' to play");
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    const LayerRun& run = CheckedLayer(layer);
    return controller_->layers[static_cast<size_t>(layer)]
        .states[static_cast<size_t>(run.current.state)]
        .name;
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
    return GetCurrentStateName(layer) == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
    const LayerRun& run = CheckedLayer(layer);
    const AnimatorState& state = controller_->layers[static_cast<size_t>(layer)]
                                     .states[static_cast<size_t>(run.current.state)];
    return static_cast<float>(std::max(0.0, run.current.time) / state.duration());
}

bool Animator::IsInTransition(int layer) const {
    return CheckedLayer(layer).next.state >= 0;
}

// ---- the frame ----

void Animator::Tick(float dt) {
    if (!controller_)
        return;
    pose_.BeginFrame();
    for (int i = 0; i < layerCount(); ++i) {
        // Layer 0 always counts as fully weighted here, whatever SetLayerWeight stored for it.
        float weight = i == 0 ? 1.f : layers_[static_cast<size_t>(i)].weight;
        // A negative speed gives a step of 0, so time stops and never runs backwards. Layers with
        // weight 0 still step and take transitions, so they are in the right state when their
        // weight rises, but they fire no events and add no pose.
        StepLayer(i, std::max(0.0, static_cast<double>(dt) * speed_), weight > 0.f);
        if (weight <= 0.f)
            continue;
        SamplePose(i);
        pose_.EndLayer(weight);
    }
    pose_.Write();
    DispatchEvents();
}

void Animator::StepLayer(int index, double dt, bool fireEvents) {
    LayerRun& run = layers_[static_cast<size_t>(index)];
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(index)];
    Advance(layer.states[static_cast<size_t>(run.current.state)], run.current, dt, fireEvents);
    if (run.next.state >= 0) {
        // No other transition starts while a cross-fade runs.
        Advance(layer.states[static_cast<size_t>(run.next.state)], run.next, dt, fireEvents);
        run.fadeElapsed += dt;
        // The next playhead takes over whole, with its time and its event mark, so nothing
        // restarts or fires twice. A fade of 0.5 s with steps of 0.25 s ends on the second step
        // after it was entered. Transitions are looked for again from the following tick.
        if (run.fadeElapsed >= run.fadeDuration) {
            run.current = run.next;
            run.next.state = -1;
        }
        return;
    }
    if (const StateTransition* t = FindTransition(layer, run))
        Enter(index, *t, fireEvents);
}

void Animator::Advance(const AnimatorState& state, Playhead& head, double dt, bool fireEvents) {
    // The old mark becomes the start of this step, which Passes needs to tell whether an exit time
    // was crossed.
    head.stepFrom = head.handled;
    // Time is not wrapped at the end of the clip; it keeps growing, and the pass is found by
    // dividing by the duration. A negative state speed counts as 0.
    head.time += dt * std::max(0.f, state.speed);
    if (fireEvents && state.clip) {
        passed_.clear();
        state.clip->CollectEvents(head.handled, head.time, passed_);
        for (const AnimationEvent* e : passed_)
            fired_.push_back({e, state.clip.get()});
    }
    // The mark moves even when events are off, so events passed at weight 0 are lost and do not
    // fire in a burst once the weight rises.
    head.handled = head.time;
}

// Returns the first transition that passes, or null. List order is priority, and the any-state
// list comes before the state's own.
const StateTransition* Animator::FindTransition(const AnimatorLayer& layer,
                                                const LayerRun& run) const {
    const AnimatorState& state = layer.states[static_cast<size_t>(run.current.state)];
    for (const StateTransition& t : layer.anyState) {
        // Without this skip, an any-state transition with a lasting condition, such as a bool,
        // would enter its own target again and again.
        if (t.target == run.current.state && !t.canTransitionToSelf)
            continue;
        if (Passes(t, state, run.current))
            return &t;
    }
    for (const StateTransition& t : state.transitions) {
        if (Passes(t, state, run.current))
            return &t;
    }
    return nullptr;
}

// The exit time, if there is one, and all conditions must hold in the same step.
bool Animator::Passes(const StateTransition& t, const AnimatorState& from,
                      const Playhead& head) const {
    if (t.exitTime) {
        double len = from.duration();
        // Positions are measured in passes: a is where the step began, b where it ended.
        double a = head.stepFrom / len, b = head.time / len, e = *t.exitTime;
        // k is the first pass whose exit point lies after a. With e = 0.75, a step from 1.5 to 1.8
        // gives k = 1, and 1.75 was reached. A step from 1.8 to 1.9 gives k = 2, and 2.75 was not.
        // From 1 upwards the exit time is a single point, and every step that ends at or after it
        // passes.
        if (e < 1.0) {
            // Below 1 the exit time comes round once per pass: did this step reach one?
            double k = std::max(0.0, std::floor(a - e) + 1.0);
            if (k + e > b)
                return false;
        } else if (b < e) {
            return false;
        }
    }
    for (const TransitionCondition& c : t.conditions) {
        float v = parameters_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.test) {
            case TransitionCondition::Test::BoolEquals:
                ok = (v != 0.f) == c.value;
                break;
            // Both float tests are strict, so a value equal to the threshold passes neither.
            case TransitionCondition::Test::Greater:
                ok = v > c.threshold;
                break;
            case TransitionCondition::Test::Less:
                ok = v < c.threshold;
                break;
            case TransitionCondition::Test::Trigger:
                ok = v != 0.f;
                break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Runs only for the transition being taken, so a trigger tested by one that failed stays set.
// Layers step in order, so a trigger used by layer 0 is already cleared when layer 1 tests it in
// the same tick.
void Animator::ConsumeTriggers(const StateTransition& t) {
    for (const TransitionCondition& c : t.conditions) {
        if (c.test == TransitionCondition::Test::Trigger)
            parameters_[static_cast<size_t>(c.parameter)] = 0.f;
    }
}

void Animator::Enter(int index, const StateTransition& transition, bool fireEvents) {
    ConsumeTriggers(transition);
    LayerRun& run = layers_[static_cast<size_t>(index)];
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(index)];
    Playhead fresh{transition.target, 0.0, -kBeforeStart, -kBeforeStart};
    // A zero step fires the events placed at the state's very start now.
    Advance(layer.states[static_cast<size_t>(transition.target)], fresh, 0.0, fireEvents);
    // With a duration the old state keeps playing as current while the new one fades in; otherwise
    // the new one replaces it at once. Either way the mark in fresh is already at 0, so events at
    // the start do not fire again on the next step.
    if (transition.duration > 0.f) {
        run.next = fresh;
        run.fadeElapsed = 0.0;
        run.fadeDuration = transition.duration;
    } else {
        run.current = fresh;
        run.next.state = -1;
    }
}

void Animator::SamplePose(int index) {
    const LayerRun& run = layers_[static_cast<size_t>(index)];
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(index)];
    pose_.BeginLayer();
    pose_.SampleState(layer.states[static_cast<size_t>(run.current.state)], run.current.time, 1.f);
    if (run.next.state >= 0) {
        // A fade that is 0.1 s into 0.4 s gives the new state weight 0.25. The division is sound
        // because Enter sets next only when the duration is above 0. In the tick that starts the
        // fade the weight is still 0.
        auto w = static_cast<float>(run.fadeElapsed / run.fadeDuration);
        pose_.SampleState(layer.states[static_cast<size_t>(run.next.state)], run.next.time,
                          MathUtil::Clamp01(w));
    }
}

void Animator::DispatchEvents() {
    if (fired_.empty())
        return;
    // Handlers may swap the controller; keep the clips the events point into alive.
    std::shared_ptr<const AnimatorController> keep = controller_;
    std::vector<FiredEvent> events;
    // Takes the events out first, so a handler that steps this animator fills an empty fired_ and
    // not the list being walked.
    events.swap(fired_);
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const FiredEvent& fired : events) {
        // Receivers are looked up anew for each event, so components added or destroyed by an
        // earlier event's handler are taken into account. They are gathered before any call
        // because a handler may change the object's component list during the walk.
        receivers_.clear();
        for (const auto& c : gameObject().components()) {
            if (c->isDestroyed())
                continue;
            // Components that the registry does not know, or that lack a method of this name, are
            // passed over.
            const ComponentType* type = registry.FindFor(*c);
            if (type && type->record->FindMethod(fired.event->function))
                receivers_.push_back(c.get());
        }
        if (receivers_.empty()) {
            Warn("e:" + fired.event->function, "animation event '" + fired.event->function +
                                                   "' of clip '" + fired.clip->name +
                                                   "' has no receiver on the object");
            continue;
        }
        for (Component* receiver : receivers_)
            registry.Invoke(*receiver, fired.event->function, fired.event->intParameter);
    }
    // Reuse the buffer unless a handler's own step refilled it meanwhile.
    if (fired_.empty()) {
        events.clear();
        fired_.swap(events);
    }
}

}  // namespace hh
