#pragma once
// One finger on the screen (the mouse's left button counts as finger 0).

#include <glm/vec2.hpp>

namespace hh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.f};  // moved since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace hh
