#pragma once
// The game on a desktop: its window, whose events feed the start of every frame, and the renderer that draws every
// frame into it.

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/host/event_pump.h"
#include "platform/host/window.h"

class AppLoop;
class GlContextScope;
class Renderer;

struct DesktopOptions {
    bool fullScreen = false;
    /// Logs every key, button and touch as it reaches the game.
    bool logInput = false;
    /// Where the renderer reads its shaders.
    std::filesystem::path shaderFolder;
};

class Desktop {
public:
    /// Opens the window, makes the renderer and tells Input and Screen the sizes. Throws DisplayError when there is
    /// no display or it gives no OpenGL ES 3.0 context, RenderError when the renderer cannot start.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Joins a started loop: the window's events at the start of each frame, the frame drawn in its Draw phase.
    void Attach(AppLoop& loop);

    Window& window() { return window_; }

private:
    void Draw();

    DesktopOptions options_;
    Window window_;
    std::unique_ptr<GlContextScope> context_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<EventPump> pump_;
};
