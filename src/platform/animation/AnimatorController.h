#pragma once
// AnimatorController: the state machine an Animator runs, loaded from a JSON asset
// (Resources::Load<AnimatorController>("Animation/Ghost") reads assets/Animation/Ghost.json).
//
//   { "parameters": [ {"name": "IsMoving", "type": "bool"},
//                     {"name": "MoveSpeed", "type": "float", "default": 0},
//                     {"name": "Jump", "type": "trigger"} ],
//     "clips": { "Walk": { "length": 1, "loop": true,
//                          "curves": [ {"path": "Body/LegL", "property": "rotation",
//                                       "keys": [[0, [0,0,0]], [0.5, [30,0,0]], [1, [0,0,0]]]} ],
//                          "events": [ {"time": 0.5, "function": "OnStep", "int": 1} ] } },
//     "layers": [ { "name": "Base", "weight": 1, "defaultState": "Idle",
//                   "states": [ {"name": "Idle", "clip": "Idle",
//                                "transitions": [ {"to": "Walk", "conditions":
//                                                  [ {"param": "IsMoving", "equals": true} ]} ]},
//                               {"name": "Walk", "clip": "Walk", "speed": 1.5} ],
//                   "anyState": [ {"to": "Jump", "conditions": [ {"param": "Jump"} ]} ] } ] }
//
// Conditions: a bool `equals` true/false, a float `greater` or `less` than a number, or a
// trigger (just the param), which the transition consumes when it fires. A transition may
// also wait for `exitTime` (normalised state time; below 1 it recurs every loop) and may
// cross-fade over `duration` seconds. One without conditions needs an exit time. A state's
// clip names an entry of "clips" or, when it contains '/', a clip asset of its own
// (Resources::Load<AnimationClip>). Layers after the first override the layers before them
// with their weight (default 1); the first layer always counts fully.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace hh {

enum class ParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.f;  // bools and triggers: 0 or 1
};

struct TransitionCondition {
    enum class Test { BoolEquals, Greater, Less, Trigger };
    int parameter = 0;  // index into the controller's parameters
    Test test = Test::Trigger;
    float threshold = 0.f;  // Greater/Less
    bool value = true;      // BoolEquals
};

struct StateTransition {
    int target = 0;  // state index in the same layer
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.f;              // seconds of cross-fade
    bool canTransitionToSelf = false;  // any-state transitions only
};

// One animated property of one part, shared by every clip of the controller that drives it.
struct AnimationChannel {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state lasting 1 s
    float speed = 1.f;
    std::vector<StateTransition> transitions;
    std::vector<int> curveChannels;  // channel of each of the clip's curves

    // Seconds of one pass through the state at speed 1.
    double duration() const;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> anyState;

    // -1 when missing.
    int FindState(std::string_view name) const;
};

class AnimatorController {
public:
    std::string name;  // the asset name it was loaded as
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;  // at least one
    std::vector<AnimationChannel> channels;

    // -1 when missing.
    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;

    // Throws std::runtime_error with the source name, the JSON path and the problem.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text,
                                                        const std::string& source);
    static std::shared_ptr<AnimatorController> FromFile(const std::filesystem::path& file,
                                                        const std::string& name);

    // Makes Resources load controllers and clip assets (.json); runs once at start-up.
    static void RegisterLoaders();
};

}  // namespace hh
