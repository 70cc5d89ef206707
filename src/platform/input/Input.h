#pragma once
// Input: the current scene's pointers, touches, keys and axes (see InputSystem.h for how
// events become frame state). Reads outside a scene give "nothing pressed"; injections
// outside a scene are dropped.
//
// Pointer ids: 0 is the mouse's left button; touch fingers use ids >= 1 (the window maps its
// platform finger ids onto small numbers). Positions are screen pixels, origin bottom-left.

#include <glm/vec2.hpp>
#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace hh {

class Input {
public:
    // Injection, used by the window, the bot and tests; applied at the next frame's start.
    static void InjectPointerDown(int pointerId, glm::vec2 position);
    static void InjectPointerMove(int pointerId, glm::vec2 position);
    static void InjectPointerUp(int pointerId, glm::vec2 position);
    static void InjectPointerCancel(int pointerId);
    static void InjectKey(KeyCode key, bool down);
    // Everything pressed lifts at the next frame (the window lost focus).
    static void ReleaseAll();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);  // pressed this frame
    static bool GetKeyUp(KeyCode key);    // released this frame

    // Button 0 is the primary pointer; other buttons are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static int touchCount();
    // Throws std::out_of_range when index is not below touchCount().
    static Touch GetTouch(int index);

    // "Mouse X", "Mouse Y": the mouse's movement this frame in pixels times 0.1.
    // "Horizontal", "Vertical": -1, 0 or 1 from the arrow keys and A/D, S/W.
    // Any other name logs an error and gives 0.
    static float GetAxis(std::string_view name);
    // The same values; axes are not smoothed.
    static float GetAxisRaw(std::string_view name);

    // Scale from pixels to the "Mouse X"/"Mouse Y" axes.
    static constexpr float kMouseAxisScale = 0.1f;
};

}  // namespace hh
