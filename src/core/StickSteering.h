#pragma once
// StickSteering: how both modes turn the on-screen stick into a walk on the navigation mesh.
// The stick is read in the main camera's view (up on the stick walks away from the camera),
// flattened onto the ground, and the walker is sent to the mesh point a short step ahead.
//
// Without a main camera (one being swapped, a scene still loading) the stick steers in world
// axes, up on the stick toward +Z: the player keeps control instead of the stick going dead
// with an error every physics step.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hh {

class StickSteering {
public:
    static constexpr double kMinStick = 0.001;      // stick lengths below this mean "let go"
    static constexpr float kLookAhead = 1.25f;      // world units ahead of the walker
    static constexpr float kSampleDistance = 10.f;  // mesh search radius for the steer point

    // The mesh point to walk to for stick (x right, y up, each -1..1) from a walker at from;
    // none when the stick is let go, points straight along the camera's view axis, or no
    // mesh lies within kSampleDistance of the point ahead.
    static std::optional<glm::vec3> Target(glm::vec2 stick, glm::vec3 from);

    // The flat, unit world direction for stick; none when the stick is let go or the
    // camera's view leaves nothing of it on the ground.
    static std::optional<glm::vec3> Direction(glm::vec2 stick);
};

}  // namespace hh
