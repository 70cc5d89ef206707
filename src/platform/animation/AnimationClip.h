#pragma once
// AnimationClip: keyframe curves on named parts of a model, plus events at clip times.
//
// A curve drives one property of the part found by `path` below the animated object ("" is
// the object itself, "Body/ArmL" a grandchild): its local position, local rotation (as Euler
// degrees, each angle interpolated on its own so a key of 360 spins a full turn) or local
// scale. Values between keys are linear; before the first key the first value holds, after
// the last key the last. A looping clip wraps its time; another holds its last pose.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace hh {

enum class AnimatedProperty { Position, Rotation, Scale };

struct Keyframe {
    float time = 0.f;  // seconds
    glm::vec3 value{0.f};
};

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;  // at least one, in increasing time

    glm::vec3 Evaluate(float time) const;
};

// Calls `function` on the components of the animated object when the clip passes `time`.
struct AnimationEvent {
    float time = 0.f;  // seconds
    std::string function;
    std::optional<int> intParameter;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.f;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // in increasing time

    // The clip time shown at `stateTime` seconds since the clip started.
    float WrapTime(double stateTime) const;
    bool loops() const { return loop && length > 0.f; }
    // Appends the events passed when the state time moves from `from` (excluded) to `to`
    // (included); a looping clip passes its events once per loop.
    void CollectEvents(double from, double to, std::vector<const AnimationEvent*>& out) const;
};

}  // namespace hh
