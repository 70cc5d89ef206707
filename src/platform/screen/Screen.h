#pragma once
// Size of the screen the game draws to, in pixels. The window sets it; headless runs keep
// the default portrait 540 x 960.

namespace hh {

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when unknown.
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace hh
