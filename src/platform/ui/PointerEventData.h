#pragma once
// PointerEventData: one pointer as the event system routes it. The same object is handed to
// every handler of a press, from pointer-down to pointer-up. Positions are screen pixels.

#include <glm/vec2.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace hh {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  // moved since the previous frame
    glm::vec2 pressPosition{0.f};
    bool dragging = false;
    bool eligibleForClick = false;
    // Drags begin once the pointer has moved EventSystem::dragThreshold pixels; a potential
    // drag handler may switch this off to get every move.
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;     // the topmost raycast target under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
};

}  // namespace hh
