#include "platform/host/window.h"

#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/gl.h"

namespace {

/// What the environment says of displays, for an error.
std::string DisplaysNamed() {
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string named;
    for (auto [variable, value] : {std::pair{"DISPLAY", x11}, std::pair{"WAYLAND_DISPLAY", wayland}}) {
        if (!value || !*value) continue;
        named += (named.empty() ? "none answers at " : " or ") + std::string(variable) + "=" + value;
    }
    return named;
}

}  // namespace

Window::Video::Video() {
    // The frame loop handles SIGINT and SIGTERM itself, so that they end the run through the quit hooks.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches reach the game as touches only: the interface would take a copy as the mouse for a second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(std::string("no display could be opened (") + SDL_GetError() + ")");
    // Without a display SDL falls back to drawing nowhere, which only someone who asked for it by name wants.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no display was found (" + DisplaysNamed() + ")");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last part of SDL to go takes SDL's own connections (the session bus) with it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Window::Window(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags));
    if (!window_) throw DisplayError(std::string("the window could not be opened (") + SDL_GetError() + ")");
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);

    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        throw DisplayError(std::string("the display gives no OpenGL ES 3.0 context (") + SDL_GetError() + ")");
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    glVersion_ = version ? version : "";
    // "OpenGL ES 3.x ...": what the context is, whatever was asked for.
    if (!std::string_view(glVersion_).starts_with("OpenGL ES 3."))
        throw DisplayError("the display gives " + (glVersion_.empty() ? std::string("no GL version") : glVersion_) +
                           " where OpenGL ES 3.0 is needed");
    int depthBits = 0;
    hasDepth_ = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits > 0;
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("The display's refresh does not pace frames: {}", SDL_GetError());

    WindowGeometry geometry = Measure();
    Log::Info("Window of {}x{} points, {}x{} pixels, on {}; {}", geometry.pointWidth, geometry.pointHeight,
              geometry.pixelWidth, geometry.pixelHeight, SDL_GetCurrentVideoDriver(), glVersion_);
}

Window::~Window() = default;

WindowGeometry Window::Measure() const {
    WindowGeometry geometry;
    SDL_GetWindowSize(window_.get(), &geometry.pointWidth, &geometry.pointHeight);
    SDL_GL_GetDrawableSize(window_.get(), &geometry.pixelWidth, &geometry.pixelHeight);
    float diagonal = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &diagonal, nullptr, nullptr) == 0 && diagonal > 0)
        geometry.dpi = diagonal;
    return geometry;
}

Screen::Size Window::DisplaySize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) != 0) return {};
    return {mode.w, mode.h};
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }
