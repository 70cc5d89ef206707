#pragma once
// What the window reports: closing, resizing, pointer and touch input, keys, focus.
// Positions are pixels of the drawable (Screen) with the origin at the bottom-left.

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace hh {

struct WindowEvent {
    enum class Type {
        Quit,         // the window was closed
        Resized,      // the drawable is now size.x x size.y pixels
        PointerDown,  // pointerId 0: the left mouse button; >= 1: touch fingers
        PointerMove,
        PointerUp,
        Key,  // key, down
        FocusLost,
    };
    Type type = Type::Quit;
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 size{0.f};
    KeyCode key = KeyCode::None;
    bool down = false;
};

}  // namespace hh
