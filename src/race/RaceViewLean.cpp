#include "race/RaceViewLean.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/camera/VirtualCamera.h"
#include "platform/data/Reflect.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"

namespace hh {
namespace {

constexpr float kReach = 12.f;     // farthest look-at shift tried, world units either way
constexpr int kLookSteps = 24;     // halvings of the look-at search
constexpr int kWidenSteps = 14;    // halvings of the field-of-view search
constexpr float kWidest = 1.2f;    // tangent of half the widest view across tried (100 degrees)
constexpr float kNearest = 0.05f;  // a corner nearer the camera's plane counts as behind it
constexpr float kBeyond = 1e6f;

void AddCorners(std::vector<glm::vec3>& out, glm::vec3 centre, glm::vec3 extents) {
    for (int corner = 0; corner < 8; ++corner) {
        out.push_back(centre + extents * glm::vec3(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f,
                                                   corner & 4 ? 1.f : -1.f));
    }
}

// Halves [a, b] `steps` times, the middle becoming b where movesB holds there and a where it
// does not: the two ends close in on where movesB changes.
template <typename P>
std::pair<float, float> Halve(float a, float b, int steps, P movesB) {
    for (int step = 0; step < steps; ++step) {
        const float mid = 0.5f * (a + b);
        (movesB(mid) ? b : a) = mid;
    }
    return {a, b};
}

}  // namespace

void RaceViewLean::Awake() {
    if (m_Camera) {
        m_BaseLookAt = m_Camera->lookAtOffset();
        m_BaseFollow = m_Camera->followOffset();
        m_BaseAcross = m_Camera->minHorizontalFieldOfView();
    }
}

void RaceViewLean::Update() {
    VirtualCamera* camera = m_Camera.TryGet();
    if (camera == nullptr || camera->lookAt() == nullptr)
        return;  // a caught player: the camera holds still where it was
    const glm::vec3 at = camera->lookAt()->position();
    const Transform* toward = m_Toward.TryGet();
    m_Corners.clear();
    if (toward != nullptr)
        AddCorners(m_Corners, toward->position() + m_TowardCentre, m_TowardExtents);
    AddCorners(m_Corners, at + m_TargetCentre, m_TargetExtents);
    camera->SetMinHorizontalFieldOfView(m_BaseAcross);
    const float aspect = float(Screen::width()) / float(Screen::height());
    const float tanHalfAcross = std::tan(camera->FieldOfViewFor(aspect) * kDeg2Rad * 0.5f) * aspect;
    const float preferred = ((toward ? toward->position().x : at.x) - at.x) * m_Lean;
    const glm::vec2 view = Frame(at, preferred, tanHalfAcross);
    camera->SetLookAtOffset(m_BaseLookAt + glm::vec3(view.x, 0.f, 0.f));
    if (view.y > tanHalfAcross)
        camera->SetMinHorizontalFieldOfView(2.f * std::atan(view.y) / kDeg2Rad);
}

glm::vec2 RaceViewLean::Frame(glm::vec3 at, float preferred, float tanHalfAcross) const {
    glm::vec2 range = LookRange(at, tanHalfAcross);
    if (range.x <= range.y)
        return {std::clamp(preferred, range.x, range.y), tanHalfAcross};
    // No turn keeps both: the view widens, no more than needed.
    const float narrow = tanHalfAcross;
    float wide = kWidest;
    range = LookRange(at, wide);
    if (range.x > range.y)
        return {preferred, tanHalfAcross};  // not even the widest view: keep the plain lean
    wide = Halve(narrow, wide, kWidenSteps, [&](float mid) {
               const glm::vec2 r = LookRange(at, mid);
               return r.x <= r.y;
           }).second;
    range = LookRange(at, wide);
    return {std::clamp(preferred, range.x, range.y), wide};
}

glm::vec2 RaceViewLean::LookRange(glm::vec3 at, float tanHalfAcross) const {
    const float limit = 1.f - m_Margin;
    // Turning right (a larger look-at shift) moves every corner left on screen: the highest
    // corner bounds the turn from below, the lowest from above.
    auto highestFits = [&](float look) { return Spread(at, look, tanHalfAcross).y <= limit; };
    auto lowestFits = [&](float look) { return Spread(at, look, tanHalfAcross).x >= -limit; };
    if (!highestFits(kReach) || !lowestFits(-kReach))
        return {1.f, -1.f};
    float low = -kReach, high = kReach;
    if (!highestFits(low))
        low = Halve(-kReach, kReach, kLookSteps, highestFits).second;
    if (!lowestFits(high))
        high =
            Halve(-kReach, kReach, kLookSteps, [&](float mid) { return !lowestFits(mid); }).first;
    return {low, high};
}

glm::vec2 RaceViewLean::Spread(glm::vec3 at, float look, float tanHalfAcross) const {
    // The pose the camera takes for these shifts, as VirtualCamera works it out.
    const glm::vec3 eye = at + m_BaseFollow;
    const glm::vec3 target = at + m_BaseLookAt + glm::vec3(look, 0.f, 0.f);
    const glm::quat toView = glm::conjugate(MathUtil::LookRotation(target - eye));
    glm::vec2 spread(kBeyond, -kBeyond);
    for (const glm::vec3& corner : m_Corners) {
        const glm::vec3 local = toView * (corner - eye);
        if (local.z < kNearest)
            return {-kBeyond, kBeyond};
        const float x = local.x / (local.z * tanHalfAcross);
        spread = {std::min(spread.x, x), std::max(spread.y, x)};
    }
    return spread;
}

void RaceViewLean::Reflect(Reflector<RaceViewLean>& r) {
    r.Field("m_Camera", &RaceViewLean::m_Camera);
    r.Field("m_Toward", &RaceViewLean::m_Toward);
    r.Field("m_Lean", &RaceViewLean::m_Lean);
    r.Field("m_TowardCentre", &RaceViewLean::m_TowardCentre);
    r.Field("m_TowardExtents", &RaceViewLean::m_TowardExtents);
    r.Field("m_TargetCentre", &RaceViewLean::m_TargetCentre);
    r.Field("m_TargetExtents", &RaceViewLean::m_TargetExtents);
    r.Field("m_Margin", &RaceViewLean::m_Margin);
}

HH_REGISTER_COMPONENT(RaceViewLean);

}  // namespace hh
