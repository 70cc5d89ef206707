/*
 * Holds the screen size, dpi and safe insets in process-wide atomics, which the setters clamp and
 * the getters read back; the safe area is worked out from them on each call and not stored.
 */
#include "platform/screen/Screen.h"

#include <algorithm>
#include <atomic>

namespace hh {
namespace {

std::atomic<int> g_width{540};
std::atomic<int> g_height{960};
std::atomic<float> g_dpi{0.f};
std::atomic<int> g_insetTop{0};
std::atomic<int> g_insetBottom{0};
std::atomic<int> g_insetLeft{0};
std::atomic<int> g_insetRight{0};

// [low, high) of one axis of the safe area; crossing insets meet in their middle.
void SafeSpan(float size, float lowInset, float highInset, float& start, float& length) {
    start = std::min(lowInset, size);
    const float end = std::max(size - highInset, 0.f);
    // Size 100 with insets 70 and 60 gives start 70 and end 40, so the span collapses to 55 with
    // length 0.
    if (end < start)
        start = (start + end) * 0.5f;
    length = std::max(end - start, 0.f);
}

}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return g_dpi;
}

void Screen::SetSize(int width, int height) {
    // Both sides stay at least 1, whatever the caller passes.
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    g_dpi = dpi;
}

ScreenInsets Screen::safeInsets() {
    return {g_insetTop, g_insetBottom, g_insetLeft, g_insetRight};
}

void Screen::SetSafeInsets(ScreenInsets insets) {
    g_insetTop = std::max(insets.top, 0);
    g_insetBottom = std::max(insets.bottom, 0);
    g_insetLeft = std::max(insets.left, 0);
    g_insetRight = std::max(insets.right, 0);
}

Rect Screen::safeArea() {
    const ScreenInsets in = safeInsets();
    Rect r;
    SafeSpan(float(width()), float(in.left), float(in.right), r.x, r.width);
    // The y axis points up, so the bottom inset is the low end.
    SafeSpan(float(height()), float(in.bottom), float(in.top), r.y, r.height);
    return r;
}

}  // namespace hh
