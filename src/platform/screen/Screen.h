#pragma once
// Size of the screen the game draws to, in pixels. The window sets it; headless runs keep
// the default portrait 540 x 960 unless the command line asks for another.
//
// The safe area is the part of the screen that no system bar, camera cutout or rounded corner
// covers: the screen less its safe insets. On a phone the platform reports the insets; on the
// desktop they come from the command line. UI that must be readable and tappable is laid out
// inside it (RectTransform's safe-area flag).

#include "platform/math/Rect.h"

namespace hh {

// Pixels at each edge of the screen that the system draws over.
struct ScreenInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when unknown.
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    static ScreenInsets safeInsets();
    // Negative insets count as 0.
    static void SetSafeInsets(ScreenInsets insets);
    // The screen less its insets, in pixels with the origin at the bottom-left. Insets that
    // meet or cross leave an empty rectangle where they meet, never a negative one.
    static Rect safeArea();
};

}  // namespace hh
