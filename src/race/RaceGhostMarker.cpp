/*
 * Places and paints a HUD marker for the ghost once a frame. LateUpdate asks for the mood,
 * projects a point above the ghost through the main camera, lets MarkerPoint keep it within the
 * screen margins, then has Place lift it clear of other HUD words and Paint set colour and text.
 * The icon must be switched before Place runs, because Place measures the whole marker when the
 * icon shows and the label alone when it does not.
 */
#include "race/RaceGhostMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/GameModeRace.h"

namespace hh {

RaceGhostMarker::Mood RaceGhostMarker::CurrentMood() const {
    return GhostMoodOf(m_Race.TryGet(), m_Ghost.TryGet(), m_WarnSeconds);
}

// For example, on a 1000 by 2000 screen with m_EdgeMargin 0.12 the margin is 120 pixels. A ghost
// in front of the camera at (1500, 1000) gives d = (1000, 0) and half = (380, 880), so scale is
// 0.38 and the marker lands at (880, 1000), exactly 120 pixels from the right side.
glm::vec2 RaceGhostMarker::MarkerPoint(glm::vec3 p, glm::vec2 size) const {
    // Taken from the width for both axes, so the gap is the same number of pixels on all four
    // sides.
    const float margin = m_EdgeMargin * size.x;
    glm::vec2 point(p);
    if (p.z < 0.f)  // behind the camera the projection mirrors: take the other side
        point = size - point;
    const bool inside = p.z > 0.f && point.x >= margin && point.x <= size.x - margin &&
                        point.y >= margin && point.y <= size.y - margin;
    if (inside)
        return point;
    // Toward the ghost from the screen centre, stopped at the margin.
    const glm::vec2 centre = size * 0.5f;
    glm::vec2 d = point - centre;
    if (glm::length(d) < 1e-3f)
        d = {-1.f, 0.f};
    const glm::vec2 half = centre - glm::vec2(margin);
    // The smaller ratio belongs to the border that the line from the centre meets first. The lower
    // bound on the divisors avoids dividing by zero when the line is exactly level or upright.
    const float scale =
        std::min(half.x / std::max(std::abs(d.x), 1e-3f), half.y / std::max(std::abs(d.y), 1e-3f));
    return centre + d * std::min(scale, 1.f);
}

void RaceGhostMarker::LateUpdate() {
    const Mood mood = CurrentMood();
    Camera* camera = Camera::main();
    if (!m_Marker)
        return;
    // Without a camera there is no screen point to work from, so the marker is hidden just as it
    // is outside a running race.
    if (mood == Mood::Hidden || camera == nullptr) {
        m_Marker->gameObject().SetActive(false);
        return;
    }
    m_Marker->gameObject().SetActive(true);
    // m_Ghost can be used without a check here: GhostMoodOf answers Hidden for a missing ghost,
    // and that case has returned above.
    const glm::vec3 at = m_Ghost->position() + glm::vec3(0.f, m_Height, 0.f);
    const glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec3 screen = camera->WorldToScreenPoint(at);
    const glm::vec2 point = MarkerPoint(screen, size);
    // On screen the ghost speaks for itself: only its words show, under it.
    const bool inView = glm::distance(point, glm::vec2(screen)) < 0.5f && screen.z > 0.f;
    // inView means MarkerPoint left the projected point where it was, to within half a pixel, and
    // the ghost is in front of the camera. A ghost on screen but inside the margin strip still
    // gets its icon.
    if (m_Icon)
        m_Icon->gameObject().SetActive(!inView);
    Place(point);
    Paint(mood);
}

void RaceGhostMarker::Place(glm::vec2 point) {
    // Set before measuring, because ScreenRect below has to describe the marker at its new place.
    m_Marker->SetScreenPosition(point);
    // The HUD's own words over play have the place: the marker moves up clear of each it
    // would touch (rising past one may bring it onto another, so a few passes).
    const bool iconShown = m_Icon && m_Icon->gameObject().activeSelf();
    RectTransform* words = m_Label ? m_Label->GetComponent<RectTransform>() : nullptr;
    // One pass more than there are entries: with four entries, at most five. A pass that finds
    // nothing in the way ends the loop early.
    for (size_t pass = 0; pass <= m_KeepClear.size(); ++pass) {
        // Measured again on each pass, since the last one may have moved the marker. A hidden icon
        // does not count, so the label alone decides what is touched.
        const Rect own =
            iconShown || words == nullptr ? m_Marker->ScreenRect() : words->ScreenRect();
        float rise = 0.f;
        for (const Ref<RectTransform>& keep : m_KeepClear) {
            RectTransform* r = keep.TryGet();
            if (r == nullptr || !r->gameObject().activeInHierarchy())
                continue;  // words not shown leave their place to the ghost's
            const Rect other = r->ScreenRect();
            // Strict comparisons: rectangles that merely share an edge do not touch, so a marker
            // raised to sit exactly on top of another is clear of it.
            const bool touch = own.x < other.xMax() && other.x < own.xMax() &&
                               own.y < other.yMax() && other.y < own.yMax();
            // The largest rise wins, which clears all the words touched in this pass at once. With
            // the marker's bottom at 100 and tops at 130 and 160, it rises 60.
            if (touch)
                rise = std::max(rise, other.yMax() - own.y);
        }
        if (rise <= 0.f)
            return;
        point.y += rise;
        m_Marker->SetScreenPosition(point);
    }
}

void RaceGhostMarker::Paint(Mood mood) {
    Color tint = Color::White();
    // Points at one of the member strings, so choosing the words copies nothing. White and the
    // calm text stand unless a case below replaces them.
    const std::string* words = &m_CalmText;
    switch (mood) {
        case Mood::Warning: {
            // Blinks twice a second.
            const bool on = std::fmod(Time::timeAsDouble(), 0.5) < 0.3;
            // Orange for the first 0.3 s of each half second, then faint white for 0.2 s. At time
            // 12.4 the remainder is 0.4, so the marker is in its faint part.
            tint = on ? Color(1.f, 0.55f, 0.1f, 1.f) : Color(1.f, 1.f, 1.f, 0.6f);
            words = &m_WarnText;
            break;
        }
        case Mood::Looking:
            tint = Color(1.f, 0.2f, 0.2f, 1.f);
            words = &m_LookText;
            break;
        case Mood::Eating:
            tint = Color(1.f, 0.2f, 0.2f, 1.f);
            words = &m_EatText;
            break;
        // Reached for Calm; LateUpdate has already returned for Hidden.
        default:
            break;
    }
    if (m_Icon)
        m_Icon->SetColor(tint);
    if (m_Label)
        m_Label->SetText(*words);
}

void RaceGhostMarker::Reflect(Reflector<RaceGhostMarker>& r) {
    r.Field("m_Ghost", &RaceGhostMarker::m_Ghost);
    r.Field("m_Race", &RaceGhostMarker::m_Race);
    r.Field("m_Marker", &RaceGhostMarker::m_Marker);
    r.Field("m_Icon", &RaceGhostMarker::m_Icon);
    r.Field("m_Label", &RaceGhostMarker::m_Label);
    r.Field("m_Height", &RaceGhostMarker::m_Height);
    r.Field("m_KeepClear", &RaceGhostMarker::m_KeepClear);
    r.Field("m_EdgeMargin", &RaceGhostMarker::m_EdgeMargin);
    r.Field("m_WarnSeconds", &RaceGhostMarker::m_WarnSeconds);
    r.Field("m_CalmText", &RaceGhostMarker::m_CalmText);
    r.Field("m_WarnText", &RaceGhostMarker::m_WarnText);
    r.Field("m_LookText", &RaceGhostMarker::m_LookText);
    r.Field("m_EatText", &RaceGhostMarker::m_EatText);
}

HH_REGISTER_COMPONENT(RaceGhostMarker);

}  // namespace hh
