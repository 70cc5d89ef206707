/*
 * Builds, reads back and blends rotations and vectors in the engine's left-handed, degree-based
 * conventions. Degrees are turned into radians only around the trigonometric calls. Near-zero
 * lengths and rounding past the range of asin or acos are caught before they can give NaN in the
 * angle and interpolation helpers.
 */
#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace hh {
namespace {

// Maps to [0, 360): -90 becomes 270, and a tiny negative that rounds up to 360 becomes 0.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0.f)
        r += 360.f;
    // fmod can leave 360 after the add because of rounding.
    return r >= 360.f ? 0.f : r;
}

}  // namespace

// The axis may have any length but zero, which cannot be normalised.
glm::quat MathUtil::AngleAxis(float degrees, glm::vec3 axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

glm::quat MathUtil::Euler(glm::vec3 d) {
    // A quaternion product applies its rightmost factor first, hence z, x, y.
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

glm::vec3 MathUtil::ToEuler(const glm::quat& q) {
    // With R = Ry * Rx * Rz: forward = (cx sy, -sx, cx cy), right.y = sz cx, up.y = cz cx.
    glm::vec3 f = q * kForward;
    glm::vec3 r = q * kRight;
    glm::vec3 u = q * kUp;
    float x = std::asin(std::clamp(-f.y, -1.f, 1.f));
    float y, z;
    // At a pitch of 90 degrees cos x is 0, so both arguments of each atan2 below would vanish.
    if (std::abs(std::cos(x)) > 1e-5f) {
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {
        // Looking straight up or down: put the whole turn into y.
        z = 0.f;
        // With z at 0, right is (cos y, 0, -sin y), which gives y back.
        y = std::atan2(-r.z, r.x);
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

glm::quat MathUtil::LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < 1e-6f)
        return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    // In this order up x forward gives +X for +Y and +Z; swapping them would mirror the basis.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward is parallel to up: any perpendicular up will do.
        glm::vec3 alt = std::abs(f.z) < 0.9f ? kForward : kRight;
        r = glm::cross(alt, f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns
    return glm::normalize(glm::quat_cast(m));
}

float MathUtil::Angle(glm::vec3 from, glm::vec3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-12f)
        return 0.f;
    float c = std::clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return std::acos(c) * kRad2Deg;
}

float MathUtil::SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    float angle = Angle(from, to);
    // A turn square to the axis, or of exactly 180 degrees, has no side and counts as positive.
    float sign = glm::dot(axis, glm::cross(from, to)) < 0.f ? -1.f : 1.f;
    return angle * sign;
}

glm::quat MathUtil::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

glm::vec3 MathUtil::Slerp(glm::vec3 a, glm::vec3 b, float t) {
    t = Clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    // A zero vector has no direction to turn, so the blend is linear.
    if (la < 1e-6f || lb < 1e-6f)
        return Lerp(a, b, t);
    glm::vec3 na = a / la, nb = b / lb;
    float omega = std::acos(std::clamp(glm::dot(na, nb), -1.f, 1.f));
    float len = Lerp(la, lb, t);
    // For nearly equal directions sin(omega) is close to 0 and the division below would lose
    // precision.
    if (omega < 1e-4f)
        return glm::normalize(Lerp(na, nb, t)) * len;
    float s = std::sin(omega);
    // Direction turns at an even rate while length blends separately: halfway from (2,0,0) to
    // (0,4,0) is 45 degrees with length 3.
    glm::vec3 dir = (std::sin((1.f - t) * omega) / s) * na + (std::sin(t * omega) / s) * nb;
    return dir * len;
}

glm::vec3 MathUtil::Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
float MathUtil::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

glm::vec3 MathUtil::MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    glm::vec3 d = target - current;
    float len = glm::length(d);
    // Landing exactly on the target prevents overshoot, and the second test avoids dividing by
    // zero.
    if (len <= maxDelta || len < 1e-9f)
        return target;
    return current + d / len * maxDelta;
}

glm::quat MathUtil::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // q and -q are the same rotation, so the sign of the dot product is dropped to measure the
    // shorter turn.
    float d = std::abs(glm::dot(from, to));
    float angle = d >= 1.f ? 0.f : 2.f * std::acos(std::min(d, 1.f)) * kRad2Deg;
    if (angle < 1e-4f)
        return to;
    // With 90 degrees left and a limit of 30, t is 1/3.
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float MathUtil::Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

float MathUtil::WrapAngle(float degrees) {
    float r = std::fmod(degrees + 180.f, 360.f);
    // Including 0 sends -180 to 180; 190 gives 10 here and returns -170.
    if (r <= 0.f)
        r += 360.f;
    return r - 180.f;
}

bool MathUtil::Approximately(float a, float b, float epsilon) {
    // The tolerance is absolute, so large values need a larger epsilon.
    return std::abs(a - b) <= epsilon;
}

}  // namespace hh
