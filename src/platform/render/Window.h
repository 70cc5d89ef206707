#pragma once
// Window: the SDL window with its OpenGL 3.3 core (or OpenGL ES 3.0) context, made current on
// creation. Keeps Screen's size (drawable pixels, so high-DPI screens get their full
// resolution) and dpi up to date, from its creation on or (setsScreen false) from the first
// UpdateScreen call, so a scene can load on another thread while the window opens. With no display
// (no DISPLAY or WAYLAND_DISPLAY and no SDL_VIDEODRIVER set) it uses SDL's offscreen driver, which
// still gives a GL context (Mesa through EGL). One window per process; main thread only. Once it
// has shown GL it stays open until the process ends, even after the Window object is gone.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/WindowEvent.h"

namespace hh {

struct WindowSettings {
    std::string title = "Haunt & Hide";
    int width = 540;  // window size in screen points (portrait by default)
    int height = 960;
    bool resizable = true;
    bool visible = true;
    bool vsync = true;
    // SDL video driver to prefer ("offscreen" needs no display); empty: SDL's choice, or
    // "offscreen" when there is no display. The SDL_VIDEODRIVER variable still wins.
    std::string videoDriver;
    // An OpenGL ES 3.0 context (what phones offer) instead of OpenGL 3.3 core; on Linux it
    // comes through EGL, which Mesa offers offscreen too.
    bool gles = false;
    // False: Screen is left alone until UpdateScreen.
    bool setsScreen = true;
};

class Window {
public:
    // Null with error set when SDL, the window or the GL context cannot be created.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends the events since the last call (mouse and touch mapped as WindowEvent says).
    void PollEvents(std::vector<WindowEvent>& out);
    void SwapBuffers();
    // Gives Screen the drawable size and dpi now (and on every later size change).
    void UpdateScreen();

    int drawableWidth() const;
    int drawableHeight() const;
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
