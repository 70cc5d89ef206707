#include "platform/screen/Screen.h"

#include <algorithm>
#include <atomic>

namespace hh {
namespace {

std::atomic<int> g_width{540};
std::atomic<int> g_height{960};
std::atomic<float> g_dpi{0.f};

}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }

void Screen::SetSize(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { g_dpi = dpi; }

}  // namespace hh
