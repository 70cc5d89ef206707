/*
 * Turns JSON text into animator controllers and clips, checking the data while it builds them.
 * ReadController and ReadClip parse the text and hand the root to Controller or Clip, which pass
 * each nested value to a smaller function. Order matters: parameters and clips are read before
 * layers, because conditions look up parameters and states look up clips by name. Within a layer
 * the states come before the transitions for the same reason. Parameter and state names end up as
 * indices into the controller's lists, so those lists must keep their order afterwards.
 */
#include "platform/animation/AnimationDataReader.h"

// The reader walks the JSON with a JsonReader, so every error says where it is. Unknown keys
// are errors too: a misspelt "condition" would otherwise silently make a transition fire at
// once.

#include <algorithm>
#include <map>

#include "platform/data/JsonReader.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

using ClipTable = std::map<std::string, std::shared_ptr<AnimationClip>>;

// Accepts two spellings of a key: [0.5, [0, 1, 0]] gives the same result as {"time": 0.5, "value":
// [0, 1, 0]}.
Keyframe Key(const JsonReader& at) {
    if (at.json().is_array()) {
        if (at.ListSize() != 2)
            at.Expected("[time, [x, y, z]]");
        return {at.Item(0).Number(), at.Item(1).Vec3()};
    }
    at.ExpectKeys({"time", "value"});
    // Tested together so that the message names both fields, whichever one is absent.
    if (!at.Has("time") || !at.Has("value"))
        at.Fail("a key needs a time and a value");
    return {at.Required("time").Number(), at.Required("value").Vec3()};
}

AnimatedProperty Property(const JsonReader& at) {
    // OneOf gives the position of the matched word, so this array must list its values in the same
    // order as the words below: "rotation" is 1 and picks AnimatedProperty::Rotation.
    constexpr AnimatedProperty kProperties[] = {
        AnimatedProperty::Position, AnimatedProperty::Rotation, AnimatedProperty::Scale};
    return kProperties[at.OneOf({"position", "rotation", "scale"})];
}

AnimationCurve Curve(const JsonReader& at) {
    at.ExpectKeys({"path", "property", "keys"});
    AnimationCurve curve;
    if (auto path = at.Optional("path"))
        curve.path = path->String();
    curve.property =
        Property(at.Required("property", "a curve needs a property (position, rotation or scale)"));
    JsonReader keys = at.Required("keys", "a curve needs at least one key");
    // Clip calls keys.back() on every curve to work out the length, so an empty curve must not get
    // through.
    if (keys.ListSize() == 0)
        keys.Fail("a curve needs at least one key");
    keys.ForEachItem([&](size_t, const JsonReader& item) {
        Keyframe key = Key(item);
        // Times must strictly increase: 0, 0.5, 0.5 fails at the third key. The first key has
        // nothing to be compared with.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time)
            item.Fail("key times must increase");
        curve.keys.push_back(key);
    });
    return curve;
}

AnimationEvent Event(const JsonReader& at) {
    at.ExpectKeys({"time", "function", "int"});
    if (!at.Has("time") || !at.Has("function"))
        at.Fail("an event needs a time and a function");
    AnimationEvent e;
    e.time = at.Required("time").Number();
    e.function = at.Required("function").String();
    if (auto parameter = at.Optional("int"))
        e.intParameter = parameter->Int();
    return e;
}

std::shared_ptr<AnimationClip> Clip(const JsonReader& at, const std::string& name) {
    at.ExpectKeys({"length", "loop", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (auto loop = at.Optional("loop"))
        clip->loop = loop->Bool();
    if (auto curves = at.Optional("curves"))
        curves->ForEachItem([&](size_t, const JsonReader& c) { clip->curves.push_back(Curve(c)); });
    // Kept outside the block because the range check near the end reports its error at this list.
    std::optional<JsonReader> events = at.Optional("events");
    if (events) {
        events->ForEachItem([&](size_t, const JsonReader& e) { clip->events.push_back(Event(e)); });
        // The sort is stable, so events at the same time keep their order in the data: A at 0.5, B
        // at 0.2, C at 0.5 becomes B, A, C.
        std::stable_sort(
            clip->events.begin(), clip->events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Without a stated length the clip lasts until its last key or event.
    float last = 0.f;
    // Starting from 0, this finds the latest time used: keys up to 1.0 and an event at 1.5 give
    // 1.5. The result is never below 0, even for a clip with no curves and no events.
    for (const AnimationCurve& c : clip->curves)
        last = std::max(last, c.keys.back().time);
    for (const AnimationEvent& e : clip->events)
        last = std::max(last, e.time);
    std::optional<JsonReader> length = at.Optional("length");
    clip->length = length ? length->Number() : last;
    // Only a stated length can be negative, since the computed one starts at 0, so length holds a
    // value whenever it is used here.
    if (clip->length < 0.f)
        length->Fail("must not be negative");
    // This has to wait until the length is settled. Both ends are allowed: with a length of 1,
    // events at 0 and 1 pass and one at 1.2 fails. The error points at the whole list because
    // sorting has lost each event's original position.
    for (const AnimationEvent& e : clip->events) {
        if (e.time < 0.f || e.time > clip->length)
            events->Fail("event '" + e.function + "' lies outside the clip's 0.." +
                         std::to_string(clip->length) + " s");
    }
    return clip;
}

AnimatorParameter Parameter(const JsonReader& at) {
    at.ExpectKeys({"name", "type", "default"});
    if (!at.Has("name") || !at.Has("type"))
        at.Fail("a parameter needs a name and a type");
    AnimatorParameter p;
    p.name = at.Required("name").String();
    constexpr ParameterType kTypes[] = {ParameterType::Bool, ParameterType::Float,
                                        ParameterType::Trigger};
    // The type is read before the default because it decides how the default is read. The array
    // order must match the word list.
    p.type = kTypes[at.Required("type").OneOf({"bool", "float", "trigger"})];
    // Defaults of all types are stored as a float, the form in which Animator keeps its
    // parameters: true becomes 1 and false becomes 0 for bools and triggers.
    if (auto value = at.Optional("default"))
        p.defaultValue = p.type == ParameterType::Float ? value->Number()
                         : value->Bool()                ? 1.f
                                                        : 0.f;
    return p;
}

// Reads one condition and checks that its comparison fits the type of the parameter it names. The
// controller's parameters must already be complete.
TransitionCondition Condition(const JsonReader& at, const AnimatorController& c) {
    at.ExpectKeys({"param", "equals", "greater", "less"});
    JsonReader param = at.Required("param", "a condition needs a param");
    std::string name = param.String();
    TransitionCondition cond;
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0)
        param.Fail("no parameter '" + name + "'");
    ParameterType type = c.parameters[static_cast<size_t>(cond.parameter)].type;
    bool equals = at.Has("equals"), greater = at.Has("greater"), less = at.Has("less");
    if (type == ParameterType::Trigger) {
        // A trigger is either set or not, so a comparison beside it is refused.
        if (equals || greater || less)
            at.Fail("trigger '" + name + "' takes no comparison");
        cond.test = TransitionCondition::Test::Trigger;
    } else if (type == ParameterType::Bool) {
        if (!equals || greater || less)
            at.Fail("bool '" + name + "' needs \"equals\": true or false");
        cond.test = TransitionCondition::Test::BoolEquals;
        cond.value = at.Required("equals").Bool();
    } else {
        // greater == less holds when both are given and when neither is, so this lets through
        // exactly one of the two, and never "equals".
        if (equals || greater == less)
            at.Fail("float '" + name + "' needs one of \"greater\" or \"less\"");
        cond.test = greater ? TransitionCondition::Test::Greater : TransitionCondition::Test::Less;
        cond.threshold = at.Required(greater ? "greater" : "less").Number();
    }
    return cond;
}

StateTransition Transition(const JsonReader& at, const AnimatorLayer& layer,
                           const AnimatorController& c) {
    at.ExpectKeys({"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
    JsonReader to = at.Required("to", "a transition needs a target state (\"to\")");
    std::string target = to.String();
    StateTransition t;
    // The target is stored as an index into layer.states, so every state of the layer must have
    // been added before this runs.
    t.target = layer.FindState(target);
    if (t.target < 0)
        to.Fail("no state '" + target + "' in layer '" + layer.name + "'");
    if (auto conditions = at.Optional("conditions"))
        conditions->ForEachItem(
            [&](size_t, const JsonReader& item) { t.conditions.push_back(Condition(item, c)); });
    if (auto exitTime = at.Optional("exitTime"))
        t.exitTime = exitTime->Number();
    // A negative duration counts as 0, which Animator::Enter treats as a switch without a
    // cross-fade.
    if (auto duration = at.Optional("duration"))
        t.duration = std::max(0.f, duration->Number());
    if (auto toSelf = at.Optional("canTransitionToSelf"))
        t.canTransitionToSelf = toSelf->Bool();
    // With neither, Animator::Passes would have nothing to test and the transition would be taken
    // at the first chance.
    if (t.conditions.empty() && !t.exitTime)
        at.Fail("a transition needs conditions or an exit time");
    return t;
}

// Finds the channel for a curve's path and property, or adds one. Clips that animate the same
// property of the same part therefore share a channel. Channels are only appended, so indices
// handed out earlier stay valid.
int ChannelFor(AnimatorController& c, const AnimationCurve& curve) {
    for (size_t i = 0; i < c.channels.size(); ++i) {
        if (c.channels[i].path == curve.path && c.channels[i].property == curve.property)
            return static_cast<int>(i);
    }
    c.channels.push_back({curve.path, curve.property});
    return static_cast<int>(c.channels.size() - 1);
}

// Reads everything about a state except its transitions. That key is accepted here but left for
// LayerTransitions, which needs all the states of the layer.
AnimatorState StateHead(const JsonReader& at, AnimatorController& c, const ClipTable& clips) {
    at.ExpectKeys({"name", "clip", "speed", "transitions"});
    AnimatorState s;
    s.name = at.Required("name", "a state needs a name").String();
    if (auto speed = at.Optional("speed"))
        s.speed = speed->Number();
    if (auto clipAt = at.Optional("clip")) {
        std::string clip = clipAt->String();
        // A clip from this controller's own table wins over a resource. Only a name containing '/'
        // is tried as a resource path, so a plain name that is not in the table ends in the error
        // below.
        if (auto found = clips.find(clip); found != clips.end())
            s.clip = found->second;
        else if (clip.find('/') != std::string::npos)
            s.clip = Resources::Load<AnimationClip>(clip);
        if (!s.clip)
            clipAt->Fail("no clip '" + clip + "'");
        // Adds one channel index per curve in curve order, so curveChannels[k] belongs to
        // clip->curves[k]. A state without a clip has no entries.
        for (const AnimationCurve& curve : s.clip->curves)
            s.curveChannels.push_back(ChannelFor(c, curve));
    }
    return s;
}

// Every transition list of a layer: each state's and the any-state list.
void LayerTransitions(const JsonReader& at, const JsonReader& states, AnimatorLayer& layer,
                      const AnimatorController& c) {
    // Index i fits both lists because Layer has added exactly one state for each item, in the same
    // order, or failed.
    states.ForEachItem([&](size_t i, const JsonReader& state) {
        if (auto list = state.Optional("transitions"))
            list->ForEachItem([&](size_t, const JsonReader& item) {
                layer.states[i].transitions.push_back(Transition(item, layer, c));
            });
    });
    if (auto list = at.Optional("anyState"))
        list->ForEachItem([&](size_t, const JsonReader& item) {
            layer.anyState.push_back(Transition(item, layer, c));
        });
}

void Layer(const JsonReader& at, AnimatorController& c, const ClipTable& clips) {
    at.ExpectKeys({"name", "weight", "defaultState", "states", "anyState"});
    AnimatorLayer layer;
    JsonReader name = at.Required("name", "a layer needs a name");
    layer.name = name.String();
    // The new layer is not in the controller yet, so a match can only be an earlier one.
    if (c.FindLayer(layer.name) >= 0)
        name.Fail("a second layer named '" + layer.name + "'");
    if (auto weight = at.Optional("weight"))
        layer.weight = std::clamp(weight->Number(), 0.f, 1.f);
    JsonReader states = at.Required("states", "a layer needs at least one state");
    if (states.ListSize() == 0)
        states.Fail("a layer needs at least one state");
    // States first, so transitions may name states further down.
    states.ForEachItem([&](size_t, const JsonReader& item) {
        AnimatorState s = StateHead(item, c, clips);
        // Transitions, the default state and Animator::Play find states by name, so a name must
        // mean one state within its layer. Different layers may reuse it.
        if (layer.FindState(s.name) >= 0)
            item.Fail("a second state named '" + s.name + "'");
        layer.states.push_back(std::move(s));
    });
    LayerTransitions(at, states, layer, c);
    // Looked up only now that the states are known. Without this key the layer keeps the default
    // it was constructed with.
    if (auto defaultState = at.Optional("defaultState")) {
        std::string state = defaultState->String();
        layer.defaultState = layer.FindState(state);
        if (layer.defaultState < 0)
            defaultState->Fail("no state '" + state + "'");
    }
    c.layers.push_back(std::move(layer));
}

std::shared_ptr<AnimatorController> Controller(const JsonReader& root) {
    root.ExpectKeys({"parameters", "clips", "layers"});
    auto c = std::make_shared<AnimatorController>();
    if (auto parameters = root.Optional("parameters")) {
        parameters->ForEachItem([&](size_t, const JsonReader& item) {
            AnimatorParameter p = Parameter(item);
            // Checked before the parameter is added, since it would otherwise find itself.
            if (c->FindParameter(p.name) >= 0)
                item.Fail("a second parameter named '" + p.name + "'");
            c->parameters.push_back(std::move(p));
        });
    }
    // This table lives only while the controller is read. States share ownership of the clips they
    // use, and a clip that no state uses is released when the function returns.
    ClipTable clips;
    if (auto table = root.Optional("clips")) {
        table->ForEachMember([&](const std::string& name, const JsonReader& clip) {
            clips[name] = Clip(clip, name);
        });
    }
    JsonReader layers = root.Required("layers", "a controller needs at least one layer");
    if (layers.ListSize() == 0)
        layers.Fail("a controller needs at least one layer");
    // Layers are read last, as their states need the clips and their conditions need the
    // parameters collected above.
    layers.ForEachItem([&](size_t, const JsonReader& item) { Layer(item, *c, clips); });
    return c;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimationDataReader::ReadController(std::string_view text,
                                                                        const std::string& source) {
    Json json = JsonReader::Parse(text, source);
    return Controller(JsonReader(json, source));
}

std::shared_ptr<AnimationClip> AnimationDataReader::ReadClip(std::string_view text,
                                                             const std::string& source,
                                                             const std::string& clipName) {
    Json json = JsonReader::Parse(text, source);
    // The name comes from the caller because a clip's JSON has no key for it.
    return Clip(JsonReader(json, source), clipName);
}

}  // namespace hh
