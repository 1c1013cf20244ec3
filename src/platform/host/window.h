#pragma once
// The game's window on a desktop: an SDL window with an OpenGL ES 3.0 context, current on the main thread from
// construction to destruction. The user sizes it in points; it is drawn in pixels, more of them than points on a
// high-density display.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/screen.h"

/// There is no display, or it gives no OpenGL ES 3.0 context; what() says why.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Quillmoor";
    int width = 1280, height = 720;  ///< points
    /// Fills the display it opens on, at the display's own resolution.
    bool fullScreen = false;
};

/// A window's size in points and its drawable's in pixels.
struct WindowGeometry {
    int pointWidth = 0, pointHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;
    /// Pixels per inch of the display the window is on; 0 when it cannot tell.
    float dpi = 0;
};

class Window {
public:
    /// Opens the window and makes its context current, with the display's refresh pacing the frames where it can.
    /// Throws DisplayError when there is no display or no OpenGL ES 3.0 context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowGeometry Measure() const;
    /// The size in pixels of the display the window is on.
    Screen::Size DisplaySize() const;
    /// The context's version, such as "OpenGL ES 3.2 Mesa 22.3.6".
    const std::string& glVersion() const { return glVersion_; }
    /// Whether the window's own framebuffer has a depth buffer.
    bool hasDepth() const { return hasDepth_; }

    /// Shows what was drawn since the last Present.
    void Present();

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct DestroyWindow {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct DeleteContext {
        void operator()(void* context) const { SDL_GL_DeleteContext(context); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, DestroyWindow> window_;
    std::unique_ptr<void, DeleteContext> context_;
    std::string glVersion_;
    bool hasDepth_ = false;
};
