#pragma once
// The engine's spatial conventions and the helpers the game uses.
//
// Space is left-handed: +X right, +Y up, +Z forward. A positive turn about +Y turns forward
// toward right; a positive turn about +X tilts forward toward down; a positive turn about +Z
// turns right toward up. Euler angles are degrees (x, y, z) applied z first, then x, then y.
// Screen points are pixels with the origin at the bottom-left.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hh {

constexpr glm::vec3 kRight{1.f, 0.f, 0.f};
constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
constexpr glm::vec3 kForward{0.f, 0.f, 1.f};

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

class MathUtil {
public:
    // Rotation from Euler degrees, applied z, then x, then y.
    static glm::quat Euler(glm::vec3 degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    // Euler degrees of a rotation, each in [0, 360); x is the pitch in [-90, 90] mapped there.
    static glm::vec3 ToEuler(const glm::quat& q);
    static glm::quat AngleAxis(float degrees, glm::vec3 axis);

    // Rotation whose +Z looks along forward and whose +Y leans toward up. Identity when
    // forward is zero; a forward parallel to up picks another up.
    static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);

    // Unsigned angle between two vectors in degrees (0 when either is zero).
    static float Angle(glm::vec3 from, glm::vec3 to);
    // Angle from -> to in degrees, signed by the turn direction about axis.
    static float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t);
    static glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
    static float Lerp(float a, float b, float t);
    static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    static float Clamp01(float v);
    // Wraps an angle to (-180, 180].
    static float WrapAngle(float degrees);
    static bool Approximately(float a, float b, float epsilon = 1e-5f);
};

}  // namespace hh
