/*
 * Turns the pivot a little each frame toward the yaw the mood asks for, and lights the eyes by the
 * yaw reached so far. m_Yaw carries the angle between frames; the pivot is only written, never
 * read back.
 */
#include "race/RaceGhostTurn.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "race/GameModeRace.h"
#include "race/RaceGhostMood.h"

namespace hh {

void RaceGhostTurn::OnEnable() {
    // Starts fully turned away, without a visible swing.
    m_Yaw = m_AwayYaw;
    if (m_Pivot)
        m_Pivot->SetLocalEulerAngles({0.f, m_Yaw, 0.f});
    if (m_EyesLit)
        m_EyesLit->SetActive(false);
}

void RaceGhostTurn::LateUpdate() {
    const RaceGhostMood mood = GhostMoodOf(m_Race.TryGet(), &transform(), m_WarnSeconds);
    const bool facing = mood == RaceGhostMood::Warning || mood == RaceGhostMood::Looking ||
                        mood == RaceGhostMood::Eating;
    const float goal = facing ? 0.f : m_AwayYaw;
    // Degrees for this frame: 180 over 1.2 s is 150 a second, so 3 in a 0.02 s frame. The clamp
    // below makes the last step land exactly on the goal.
    const float step = std::abs(m_AwayYaw) / std::max(m_TurnSeconds, 0.01f) * Time::deltaTime();
    m_Yaw += std::clamp(goal - m_Yaw, -step, step);
    if (m_Pivot)
        m_Pivot->SetLocalEulerAngles({0.f, m_Yaw, 0.f});
    if (m_EyesLit) {
        // facing is tested too, so the eyes go out as soon as the turn away begins, while the yaw
        // is still small.
        const bool lit = facing && std::abs(m_Yaw) <= m_EyesWithin;
        if (m_EyesLit->activeSelf() != lit)
            m_EyesLit->SetActive(lit);
    }
}

void RaceGhostTurn::Reflect(Reflector<RaceGhostTurn>& r) {
    r.Field("m_Pivot", &RaceGhostTurn::m_Pivot);
    r.Field("m_Race", &RaceGhostTurn::m_Race);
    r.Field("m_EyesLit", &RaceGhostTurn::m_EyesLit);
    r.Field("m_WarnSeconds", &RaceGhostTurn::m_WarnSeconds);
    r.Field("m_AwayYaw", &RaceGhostTurn::m_AwayYaw);
    r.Field("m_TurnSeconds", &RaceGhostTurn::m_TurnSeconds);
    r.Field("m_EyesWithin", &RaceGhostTurn::m_EyesWithin);
}

HH_REGISTER_COMPONENT(RaceGhostTurn);

}  // namespace hh
