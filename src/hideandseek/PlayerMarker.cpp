/*
 * Places the marker on a screen point and keeps it inside the safe area. Place first picks label
 * or arrow, then moves the rectangle, measures it there and corrects the position by the overlap
 * on each axis.
 */
#include "hideandseek/PlayerMarker.h"

#include <algorithm>

#include "platform/data/Reflect.h"
#include "platform/screen/Screen.h"
#include "platform/ui/RectTransform.h"

namespace hh {
namespace {

// How far [lo, hi] must move to lie in [min, max] (to its low end when it is wider).
float Into(float lo, float hi, float min, float max) {
    // For a range of 0 to 100, a span from -10 to 20 moves by 10, one from 90 to 120 by -20, and
    // one from 30 to 60 by 0.
    if (lo < min || hi - lo > max - min)
        return min - lo;
    return hi > max ? max - hi : 0.f;
}

}  // namespace

void PlayerMarker::Place(glm::vec2 screen, bool overProp) {
    if (m_Label && m_Label->activeSelf() == overProp)
        m_Label->SetActive(!overProp);
    if (m_Arrow && m_Arrow->activeSelf() != overProp)
        m_Arrow->SetActive(overProp);
    RectTransform& rect = gameObject().RequireComponent<RectTransform>();
    // Moved before it is measured, because ScreenRect depends on the current position.
    rect.SetScreenPosition(screen);
    const Rect box = rect.ScreenRect();
    const Rect safe = Screen::safeArea();
    const glm::vec2 shift(Into(box.x, box.xMax(), safe.x, safe.xMax()),
                          Into(box.y, box.yMax(), safe.y, safe.yMax()));
    if (shift != glm::vec2(0.f))
        rect.SetScreenPosition(screen + shift);
}

void PlayerMarker::Reflect(Reflector<PlayerMarker>& r) {
    r.Field("m_Label", &PlayerMarker::m_Label);
    r.Field("m_Arrow", &PlayerMarker::m_Arrow);
}

HH_REGISTER_COMPONENT(PlayerMarker);

}  // namespace hh
