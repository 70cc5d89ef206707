/*
 * Solves ray against box, sphere and capsule in closed form. RayShape::Cast picks the solver by
 * kind, and each returns the entry point or nothing. Capsule is composed of the others: Side
 * handles the straight part and Sphere the two caps. The functions hold no state, and distances
 * come out in the caller's units because the direction has unit length.
 */
#include "platform/physics/RayShape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

namespace hh {
namespace {

// Box compares this with a single direction component, Side with a squared length.
constexpr float kParallel = 1e-12f;

std::optional<RayShapeHit> Box(glm::vec3 o, glm::vec3 d, glm::vec3 half, float maxDistance) {
    // Slabs: the entry is the latest of the three entries, the exit the earliest exit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it runs outside,
        // otherwise the axis sets no bound. This also avoids dividing by zero.
        if (std::abs(d[i]) < kParallel) {
            if (std::abs(o[i]) > half[i])
                return std::nullopt;
            continue;
        }
        // With half 1, o -3 and d 1 the crossings are 2 and 4; from o 3 with d -1 they come out as
        // 4 and 2, hence the swap.
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
        }
        exit = std::min(exit, t2);
        if (enter > exit)
            return std::nullopt;
    }
    if (enterAxis < 0 || enter < 0.f || enter > maxDistance)
        return std::nullopt;  // starts inside, lies behind, or is too far
    RayShapeHit hit;
    hit.distance = enter;
    // The face entered looks against the ray, so its normal has the opposite sign of d on that
    // axis.
    hit.normal[enterAxis] = d[enterAxis] > 0.f ? -1.f : 1.f;
    return hit;
}

std::optional<RayShapeHit> Sphere(glm::vec3 o, glm::vec3 d, float radius, float maxDistance) {
    float b = glm::dot(o, d);
    float c = glm::dot(o, o) - radius * radius;
    if (c < 0.f)
        return std::nullopt;  // starts inside
    // Discriminant of t*t + 2bt + c = 0, which relies on d being unit. For radius 1, o (-3,0,0)
    // and d (1,0,0): b is -3, c is 8, disc is 1 and t is 2.
    float disc = b * b - c;
    if (disc < 0.f)
        return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.f || t > maxDistance)
        return std::nullopt;
    return RayShapeHit{t, glm::normalize(o + d * t)};
}

// The side of a capsule: an infinite cylinder cut to the straight part.
std::optional<RayShapeHit> Side(glm::vec3 o, glm::vec3 d, float radius, float halfLength, int axis,
                                float maxDistance) {
    glm::vec3 op = o, dp = d;
    op[axis] = 0.f;
    dp[axis] = 0.f;
    // Without the axis component dp is usually shorter than 1, so a must stay in the formula. The
    // resulting t still measures along the full ray.
    float a = glm::dot(dp, dp);
    // A ray along the axis cannot enter through the side; the caps decide.
    if (a < kParallel)
        return std::nullopt;
    float b = glm::dot(op, dp);
    float c = glm::dot(op, op) - radius * radius;
    float disc = b * b - a * c;
    if (disc < 0.f)
        return std::nullopt;
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.f || t > maxDistance || std::abs(o[axis] + d[axis] * t) > halfLength)
        return std::nullopt;
    glm::vec3 n = op + dp * t;
    return RayShapeHit{t, n / radius};
}

std::optional<RayShapeHit> Capsule(glm::vec3 o, glm::vec3 d, float radius, float halfLength,
                                   int axis, float maxDistance) {
    glm::vec3 nearest{0.f};
    // The closest point on the core segment: with halfLength 1, an origin at 3 along the axis
    // clamps to 1.
    nearest[axis] = std::clamp(o[axis], -halfLength, halfLength);
    if (glm::dot(o - nearest, o - nearest) < radius * radius)
        return std::nullopt;  // starts inside
    // From outside, the first surface met is the nearest of side and caps.
    std::optional<RayShapeHit> best = Side(o, d, radius, halfLength, axis, maxDistance);
    // Whole spheres are enough for the caps, as their inner halves lie within the capsule and a
    // ray from outside meets its surface first. The limit lets a cap replace the best hit only if
    // it is no farther.
    for (float end : {-halfLength, halfLength}) {
        glm::vec3 center{0.f};
        center[axis] = end;
        float limit = best ? best->distance : maxDistance;
        if (auto cap = Sphere(o - center, d, radius, limit))
            best = cap;
    }
    return best;
}

}  // namespace

std::optional<RayShapeHit> RayShape::Cast(glm::vec3 origin, glm::vec3 direction,
                                          float maxDistance) const {
    switch (kind) {
        case Kind::Box:
            return Box(origin, direction, halfExtents, maxDistance);
        case Kind::Sphere:
            return Sphere(origin, direction, radius, maxDistance);
        case Kind::Capsule:
            return Capsule(origin, direction, radius, halfLength, axis, maxDistance);
        case Kind::General:
            break;
    }
    // General has no solver here; RayCaster sends such parts to Bullet before calling Cast.
    return std::nullopt;
}

}  // namespace hh
