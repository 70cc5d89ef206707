#include "platform/animation/AnimationDataReader.h"

// The reader walks the JSON with a path string ("layers[1].states[0]") so every error can say
// where it is. Unknown keys are errors too: a misspelt "condition" would otherwise silently
// make a transition fire at once.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/data/JsonText.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

using Json = nlohmann::json;

class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw std::runtime_error(source_ + ": " + (where.empty() ? "(top)" : where) + ": " +
                                 problem);
    }

    const Json& Object(const Json& j, const std::string& where,
                       std::initializer_list<const char*> allowed) const {
        if (!j.is_object())
            Fail(where, "expected an object");
        for (const auto& item : j.items()) {
            const std::string& key = item.key();
            if (std::none_of(allowed.begin(), allowed.end(),
                             [&](const char* a) { return key == a; }))
                Fail(Join(where, key), "unknown key");
        }
        return j;
    }

    static std::string Join(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "." + key;
    }
    static std::string At(const std::string& where, size_t index) {
        return where + "[" + std::to_string(index) + "]";
    }

    std::string String(const Json& j, const std::string& where) const {
        if (!j.is_string())
            Fail(where, "expected a string");
        return j.get<std::string>();
    }
    float Number(const Json& j, const std::string& where) const {
        if (!j.is_number())
            Fail(where, "expected a number");
        if (!FitsFloat(j))
            Fail(where, "expected a number in the float range");
        return j.get<float>();
    }
    bool Bool(const Json& j, const std::string& where) const {
        if (!j.is_boolean())
            Fail(where, "expected true or false");
        return j.get<bool>();
    }
    glm::vec3 Vec3(const Json& j, const std::string& where) const {
        if (!j.is_array() || j.size() != 3)
            Fail(where, "expected [x, y, z]");
        return {Number(j[0], At(where, 0)), Number(j[1], At(where, 1)), Number(j[2], At(where, 2))};
    }
    const Json& Array(const Json& j, const std::string& where) const {
        if (!j.is_array())
            Fail(where, "expected an array");
        return j;
    }

    std::shared_ptr<AnimationClip> Clip(const Json& j, const std::string& where,
                                        const std::string& name) const;
    std::shared_ptr<AnimatorController> Controller(const Json& root) const;

private:
    AnimationCurve Curve(const Json& j, const std::string& where) const;
    Keyframe Key(const Json& j, const std::string& where) const;
    AnimationEvent Event(const Json& j, const std::string& where) const;
    AnimatorParameter Parameter(const Json& j, const std::string& where) const;
    void Layer(const Json& j, const std::string& where, AnimatorController& c,
               const std::map<std::string, std::shared_ptr<AnimationClip>>& clips) const;
    AnimatorState StateHead(
        const Json& j, const std::string& where, AnimatorController& c,
        const std::map<std::string, std::shared_ptr<AnimationClip>>& clips) const;
    StateTransition Transition(const Json& j, const std::string& where, const AnimatorLayer& layer,
                               const AnimatorController& c) const;
    TransitionCondition Condition(const Json& j, const std::string& where,
                                  const AnimatorController& c) const;

    std::string source_;
};

Keyframe Reader::Key(const Json& j, const std::string& where) const {
    if (j.is_array()) {
        if (j.size() != 2)
            Fail(where, "expected [time, [x, y, z]]");
        return {Number(j[0], At(where, 0)), Vec3(j[1], At(where, 1))};
    }
    Object(j, where, {"time", "value"});
    if (!j.contains("time") || !j.contains("value"))
        Fail(where, "a key needs a time and a value");
    return {Number(j["time"], Join(where, "time")), Vec3(j["value"], Join(where, "value"))};
}

AnimationCurve Reader::Curve(const Json& j, const std::string& where) const {
    Object(j, where, {"path", "property", "keys"});
    AnimationCurve curve;
    if (j.contains("path"))
        curve.path = String(j["path"], Join(where, "path"));
    if (!j.contains("property"))
        Fail(where, "a curve needs a property (position, rotation or scale)");
    std::string property = String(j["property"], Join(where, "property"));
    if (property == "position")
        curve.property = AnimatedProperty::Position;
    else if (property == "rotation")
        curve.property = AnimatedProperty::Rotation;
    else if (property == "scale")
        curve.property = AnimatedProperty::Scale;
    else
        Fail(Join(where, "property"), "'" + property + "' is not position, rotation or scale");
    std::string keysAt = Join(where, "keys");
    if (!j.contains("keys") || Array(j["keys"], keysAt).empty())
        Fail(keysAt, "a curve needs at least one key");
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        Keyframe key = Key(j["keys"][i], At(keysAt, i));
        if (!curve.keys.empty() && key.time <= curve.keys.back().time)
            Fail(At(keysAt, i), "key times must increase");
        curve.keys.push_back(key);
    }
    return curve;
}

AnimationEvent Reader::Event(const Json& j, const std::string& where) const {
    Object(j, where, {"time", "function", "int"});
    if (!j.contains("time") || !j.contains("function"))
        Fail(where, "an event needs a time and a function");
    AnimationEvent e;
    e.time = Number(j["time"], Join(where, "time"));
    e.function = String(j["function"], Join(where, "function"));
    if (j.contains("int")) {
        if (!j["int"].is_number_integer())
            Fail(Join(where, "int"), "expected an integer");
        e.intParameter = j["int"].get<int>();
    }
    return e;
}

std::shared_ptr<AnimationClip> Reader::Clip(const Json& j, const std::string& where,
                                            const std::string& name) const {
    Object(j, where, {"length", "loop", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (j.contains("loop"))
        clip->loop = Bool(j["loop"], Join(where, "loop"));
    if (j.contains("curves")) {
        std::string at = Join(where, "curves");
        for (size_t i = 0; i < Array(j["curves"], at).size(); ++i)
            clip->curves.push_back(Curve(j["curves"][i], At(at, i)));
    }
    if (j.contains("events")) {
        std::string at = Join(where, "events");
        for (size_t i = 0; i < Array(j["events"], at).size(); ++i)
            clip->events.push_back(Event(j["events"][i], At(at, i)));
        std::stable_sort(
            clip->events.begin(), clip->events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Without a stated length the clip lasts until its last key or event.
    float last = 0.f;
    for (const AnimationCurve& c : clip->curves)
        last = std::max(last, c.keys.back().time);
    for (const AnimationEvent& e : clip->events)
        last = std::max(last, e.time);
    clip->length = j.contains("length") ? Number(j["length"], Join(where, "length")) : last;
    if (clip->length < 0.f)
        Fail(Join(where, "length"), "must not be negative");
    for (size_t i = 0; i < clip->events.size(); ++i) {
        if (clip->events[i].time < 0.f || clip->events[i].time > clip->length)
            Fail(Join(where, "events"), "event '" + clip->events[i].function +
                                            "' lies outside the clip's 0.." +
                                            std::to_string(clip->length) + " s");
    }
    return clip;
}

AnimatorParameter Reader::Parameter(const Json& j, const std::string& where) const {
    Object(j, where, {"name", "type", "default"});
    if (!j.contains("name") || !j.contains("type"))
        Fail(where, "a parameter needs a name and a type");
    AnimatorParameter p;
    p.name = String(j["name"], Join(where, "name"));
    std::string type = String(j["type"], Join(where, "type"));
    if (type == "bool")
        p.type = ParameterType::Bool;
    else if (type == "float")
        p.type = ParameterType::Float;
    else if (type == "trigger")
        p.type = ParameterType::Trigger;
    else
        Fail(Join(where, "type"), "'" + type + "' is not bool, float or trigger");
    if (j.contains("default")) {
        std::string at = Join(where, "default");
        p.defaultValue = p.type == ParameterType::Float ? Number(j["default"], at)
                                                        : (Bool(j["default"], at) ? 1.f : 0.f);
    }
    return p;
}

TransitionCondition Reader::Condition(const Json& j, const std::string& where,
                                      const AnimatorController& c) const {
    Object(j, where, {"param", "equals", "greater", "less"});
    if (!j.contains("param"))
        Fail(where, "a condition needs a param");
    std::string name = String(j["param"], Join(where, "param"));
    TransitionCondition cond;
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0)
        Fail(Join(where, "param"), "no parameter '" + name + "'");
    ParameterType type = c.parameters[static_cast<size_t>(cond.parameter)].type;
    bool equals = j.contains("equals"), greater = j.contains("greater"), less = j.contains("less");
    if (type == ParameterType::Trigger) {
        if (equals || greater || less)
            Fail(where, "trigger '" + name + "' takes no comparison");
        cond.test = TransitionCondition::Test::Trigger;
    } else if (type == ParameterType::Bool) {
        if (!equals || greater || less)
            Fail(where, "bool '" + name + "' needs \"equals\": true or false");
        cond.test = TransitionCondition::Test::BoolEquals;
        cond.value = Bool(j["equals"], Join(where, "equals"));
    } else {
        if (equals || greater == less)
            Fail(where, "float '" + name + "' needs one of \"greater\" or \"less\"");
        cond.test = greater ? TransitionCondition::Test::Greater : TransitionCondition::Test::Less;
        cond.threshold =
            Number(greater ? j["greater"] : j["less"], Join(where, greater ? "greater" : "less"));
    }
    return cond;
}

StateTransition Reader::Transition(const Json& j, const std::string& where,
                                   const AnimatorLayer& layer, const AnimatorController& c) const {
    Object(j, where, {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
    if (!j.contains("to"))
        Fail(where, "a transition needs a target state (\"to\")");
    std::string to = String(j["to"], Join(where, "to"));
    StateTransition t;
    t.target = layer.FindState(to);
    if (t.target < 0)
        Fail(Join(where, "to"), "no state '" + to + "' in layer '" + layer.name + "'");
    if (j.contains("conditions")) {
        std::string at = Join(where, "conditions");
        for (size_t i = 0; i < Array(j["conditions"], at).size(); ++i)
            t.conditions.push_back(Condition(j["conditions"][i], At(at, i), c));
    }
    if (j.contains("exitTime"))
        t.exitTime = Number(j["exitTime"], Join(where, "exitTime"));
    if (j.contains("duration"))
        t.duration = std::max(0.f, Number(j["duration"], Join(where, "duration")));
    if (j.contains("canTransitionToSelf"))
        t.canTransitionToSelf = Bool(j["canTransitionToSelf"], Join(where, "canTransitionToSelf"));
    if (t.conditions.empty() && !t.exitTime)
        Fail(where, "a transition needs conditions or an exit time");
    return t;
}

int ChannelFor(AnimatorController& c, const AnimationCurve& curve) {
    for (size_t i = 0; i < c.channels.size(); ++i) {
        if (c.channels[i].path == curve.path && c.channels[i].property == curve.property)
            return static_cast<int>(i);
    }
    c.channels.push_back({curve.path, curve.property});
    return static_cast<int>(c.channels.size() - 1);
}

AnimatorState Reader::StateHead(
    const Json& j, const std::string& where, AnimatorController& c,
    const std::map<std::string, std::shared_ptr<AnimationClip>>& clips) const {
    Object(j, where, {"name", "clip", "speed", "transitions"});
    if (!j.contains("name"))
        Fail(where, "a state needs a name");
    AnimatorState s;
    s.name = String(j["name"], Join(where, "name"));
    if (j.contains("speed"))
        s.speed = Number(j["speed"], Join(where, "speed"));
    if (j.contains("clip")) {
        std::string clip = String(j["clip"], Join(where, "clip"));
        if (auto found = clips.find(clip); found != clips.end())
            s.clip = found->second;
        else if (clip.find('/') != std::string::npos)
            s.clip = Resources::Load<AnimationClip>(clip);
        if (!s.clip)
            Fail(Join(where, "clip"), "no clip '" + clip + "'");
        for (const AnimationCurve& curve : s.clip->curves)
            s.curveChannels.push_back(ChannelFor(c, curve));
    }
    return s;
}

void Reader::Layer(const Json& j, const std::string& where, AnimatorController& c,
                   const std::map<std::string, std::shared_ptr<AnimationClip>>& clips) const {
    Object(j, where, {"name", "weight", "defaultState", "states", "anyState"});
    AnimatorLayer layer;
    if (!j.contains("name"))
        Fail(where, "a layer needs a name");
    layer.name = String(j["name"], Join(where, "name"));
    if (c.FindLayer(layer.name) >= 0)
        Fail(Join(where, "name"), "a second layer named '" + layer.name + "'");
    if (j.contains("weight"))
        layer.weight = std::clamp(Number(j["weight"], Join(where, "weight")), 0.f, 1.f);
    std::string statesAt = Join(where, "states");
    if (!j.contains("states") || Array(j["states"], statesAt).empty())
        Fail(statesAt, "a layer needs at least one state");
    // States first, so transitions may name states further down.
    const Json& states = j["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState s = StateHead(states[i], At(statesAt, i), c, clips);
        if (layer.FindState(s.name) >= 0)
            Fail(At(statesAt, i), "a second state named '" + s.name + "'");
        layer.states.push_back(std::move(s));
    }
    for (size_t i = 0; i < states.size(); ++i) {
        if (!states[i].contains("transitions"))
            continue;
        std::string at = Join(At(statesAt, i), "transitions");
        for (size_t k = 0; k < Array(states[i]["transitions"], at).size(); ++k)
            layer.states[i].transitions.push_back(
                Transition(states[i]["transitions"][k], At(at, k), layer, c));
    }
    if (j.contains("anyState")) {
        std::string at = Join(where, "anyState");
        for (size_t k = 0; k < Array(j["anyState"], at).size(); ++k)
            layer.anyState.push_back(Transition(j["anyState"][k], At(at, k), layer, c));
    }
    if (j.contains("defaultState")) {
        std::string name = String(j["defaultState"], Join(where, "defaultState"));
        layer.defaultState = layer.FindState(name);
        if (layer.defaultState < 0)
            Fail(Join(where, "defaultState"), "no state '" + name + "'");
    }
    c.layers.push_back(std::move(layer));
}

std::shared_ptr<AnimatorController> Reader::Controller(const Json& root) const {
    Object(root, "", {"parameters", "clips", "layers"});
    auto c = std::make_shared<AnimatorController>();
    if (root.contains("parameters")) {
        for (size_t i = 0; i < Array(root["parameters"], "parameters").size(); ++i) {
            std::string at = At("parameters", i);
            AnimatorParameter p = Parameter(root["parameters"][i], at);
            if (c->FindParameter(p.name) >= 0)
                Fail(at, "a second parameter named '" + p.name + "'");
            c->parameters.push_back(std::move(p));
        }
    }
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    if (root.contains("clips")) {
        if (!root["clips"].is_object())
            Fail("clips", "expected an object of clips by name");
        for (const auto& [name, clip] : root["clips"].items())
            clips[name] = Clip(clip, Join("clips", name), name);
    }
    if (!root.contains("layers") || Array(root["layers"], "layers").empty())
        Fail("layers", "a controller needs at least one layer");
    for (size_t i = 0; i < root["layers"].size(); ++i)
        Layer(root["layers"][i], At("layers", i), *c, clips);
    return c;
}

Json Parse(std::string_view text, const std::string& source) {
    try {
        return ParseJsonText<Json>(text);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(source + ": not valid JSON: " + e.what());
    }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimationDataReader::ReadController(std::string_view text,
                                                                        const std::string& source) {
    return Reader(source).Controller(Parse(text, source));
}

std::shared_ptr<AnimationClip> AnimationDataReader::ReadClip(std::string_view text,
                                                             const std::string& source,
                                                             const std::string& clipName) {
    return Reader(source).Clip(Parse(text, source), "", clipName);
}

}  // namespace hh
