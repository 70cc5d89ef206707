// A window that opens while a scene loads on another thread must not change Screen under it.

#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include "platform/screen/Screen.h"

namespace hh {
namespace {

TEST(WindowTest, LeavesScreenAloneUntilUpdateScreenWhenAskedTo) {
    Screen::SetSize(540, 960);
    std::string error;
    // Its SDL window stays open until the process ends, as every window that has shown GL does
    // (see Window.h); the object goes with the test.
    std::unique_ptr<Window> window = Window::Create({.width = 300,
                                                     .height = 200,
                                                     .visible = false,
                                                     .videoDriver = "offscreen",
                                                     .setsScreen = false},
                                                    error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    window->UpdateScreen();
    EXPECT_EQ(Screen::width(), window->drawableWidth());
    EXPECT_EQ(Screen::height(), window->drawableHeight());
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 200);
}

}  // namespace
}  // namespace hh
