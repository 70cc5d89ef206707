/*
 * Opens an SDL window with a GL context and turns SDL's event queue into WindowEvents. Create sets
 * hints and GL attributes, opens the window, makes the context current and reads the first
 * drawable size. PollEvents then passes each queued event through Impl::Translate, which appends
 * at most one WindowEvent for it. The drawable size in Impl is shared state: RefreshSize writes
 * it, while pointer conversion and the size accessors read it. The finger table beside it gives a
 * touch the same pointer id from press to lift.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "platform/screen/Screen.h"

namespace hh {
namespace {

// Letters, digits and function keys map by their offset in a run: SDLK_c lies two past SDLK_a, so
// it gives KeyCode::A + 2. This needs KeyCode to keep A to Z, Alpha0 to Alpha9 and F1 to F12
// consecutive and in that order. A key found neither there nor in the switch gives None, which
// Translate drops.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // Android's back button arrives as this key
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id >= 1
    int drawableW = 0, drawableH = 0;
    bool setsScreen = true;

    // The context is deleted before the window it was made for. The early return also skips
    // SDL_QuitSubSystem, since shutting down video would destroy the window as well. When Create
    // fails without a context, the window (if there is one) and the video subsystem are released
    // here.
    ~Impl() {
        // Tearing down a window that has had a GL context leaks inside the drivers (EGL for
        // the offscreen driver, Xlib for X11); such a window closes with the process instead.
        const bool keep = context != nullptr;
        if (context)
            SDL_GL_DeleteContext(context);
        if (keep)
            return;
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The size is stored before setsScreen is tested, so pointer positions and the accessors are
    // right even while Screen is left alone. If the dpi query fails, Screen keeps the dpi it had.
    void RefreshSize() {
        SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
        if (!setsScreen)
            return;
        Screen::SetSize(drawableW, drawableH);
        float ddpi = 0.f;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0)
            Screen::SetDpi(ddpi);
    }

    // Window points (top-left origin) to drawable pixels (bottom-left origin).
    glm::vec2 ToPixels(float x, float y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        // A 540 x 960 window with a 1080 x 1920 drawable has both scales at 2, so the point (100,
        // 200) becomes (200, 1920 - 400) = (200, 1520). The max with 1 prevents a division by
        // zero.
        const float sx = float(drawableW) / float(std::max(w, 1));
        const float sy = float(drawableH) / float(std::max(h, 1));
        return {x * sx, float(drawableH) - y * sy};
    }

    // A finger already in the table keeps its id. With create false an unknown finger gives -1 and
    // the caller drops the event, so a motion or lift without a recorded press is ignored.
    int FingerId(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end())
            return it->second;
        if (!create)
            return -1;
        // Takes the smallest free id: with 1 and 2 held, lifting 1 and pressing another finger
        // gives 1 again.
        int next = 1;
        while (std::any_of(fingers.begin(), fingers.end(),
                           [&](const auto& entry) { return entry.second == next; }))
            ++next;
        fingers[id] = next;
        return next;
    }

    void Translate(const SDL_Event& e, std::vector<WindowEvent>& out);
};

// A case that breaks reaches the push_back at the end; a case that returns reports nothing. Fields
// a case leaves alone keep their WindowEvent defaults, which is how mouse events get pointer id 0.
void Window::Impl::Translate(const SDL_Event& e, std::vector<WindowEvent>& out) {
    WindowEvent w;
    switch (e.type) {
        case SDL_QUIT:
            w.type = WindowEvent::Type::Quit;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Must run before w.size is filled, which reads the stored drawable size.
                RefreshSize();
                w.type = WindowEvent::Type::Resized;
                w.size = {float(drawableW), float(drawableH)};
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                w.type = WindowEvent::Type::FocusLost;
            } else {
                return;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive on their own; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return;
            w.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::PointerDown
                                                   : WindowEvent::Type::PointerUp;
            w.position = ToPixels(float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return;
            w.type = WindowEvent::Type::PointerMove;
            w.position = ToPixels(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            w.pointerId = FingerId(e.tfinger.fingerId, down);
            if (w.pointerId < 0)
                return;
            w.type = down                     ? WindowEvent::Type::PointerDown
                     : e.type == SDL_FINGERUP ? WindowEvent::Type::PointerUp
                                              : WindowEvent::Type::PointerMove;
            // Finger positions are 0..1 of the window.
            w.position = {e.tfinger.x * drawableW, (1.f - e.tfinger.y) * drawableH};
            // Freed only after the id has been copied into w, so the lift still carries it and the
            // next press can take it.
            if (e.type == SDL_FINGERUP)
                fingers.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are dropped, so a held key gives one press and one release.
            if (e.key.repeat != 0)
                return;
            w.type = WindowEvent::Type::Key;
            w.key = ToKeyCode(e.key.keysym.sym);
            w.down = e.type == SDL_KEYDOWN;
            if (w.key == KeyCode::None)
                return;
            break;
        default:
            return;
    }
    out.push_back(w);
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    // Without a display SDL would try X11 and Wayland first and print errors.
    const std::string driver =
        !settings.videoDriver.empty() ? settings.videoDriver : (HasDisplay() ? "" : "offscreen");
    // Set before video starts, because SDL picks its driver then. The default priority is what
    // lets the environment variable override the hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.empty() ? nullptr : driver.c_str(),
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once SDL video has started, so the SDL_QuitSubSystem in its destructor matches a
    // successful start. The failure returns below rely on that destructor to clean up.
    auto impl = std::make_unique<Impl>();
    impl->setsScreen = settings.setsScreen;
    // ES contexts on X11 come through EGL too (GLX offers none on most drivers).
    if (settings.gles)
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws depth-tested work into its own framebuffers: the window's needs
    // neither depth nor stencil (memory a phone would otherwise clear and write back).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (!settings.visible)
        flags |= SDL_WINDOW_HIDDEN;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("cannot create an ") +
                (settings.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                " context: " + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, so this comes before it is set.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // Adaptive sync when offered, else plain vsync; MainLoop paces the frames either way.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (!settings.vsync)
        SDL_GL_SetSwapInterval(0);
    // Fills in the size now, so the accessors and pointer conversion work before a resize event
    // arrives.
    impl->RefreshSize();
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// Drains the whole queue and appends to out without clearing it; emptying it between calls is up
// to the caller.
void Window::PollEvents(std::vector<WindowEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        impl_->Translate(e, out);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

// Leaves setsScreen on for good, which is why later size changes reach Screen too.
void Window::UpdateScreen() {
    impl_->setsScreen = true;
    impl_->RefreshSize();
}

int Window::drawableWidth() const {
    return impl_->drawableW;
}

int Window::drawableHeight() const {
    return impl_->drawableH;
}

// SDL returns null when video is not running, and a std::string must not be built from null.
std::string Window::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace hh
