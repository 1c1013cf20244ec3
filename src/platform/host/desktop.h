#pragma once
// The game on a desktop: its window, whose events feed the start of every frame and which shows every frame drawn.

#include <memory>
#include <optional>

#include "platform/host/event_pump.h"
#include "platform/host/window.h"

class AppLoop;

struct DesktopOptions {
    bool fullScreen = false;
    /// Logs every key, button and touch as it reaches the game.
    bool logInput = false;
};

class Desktop {
public:
    /// Opens the window and tells Input and Screen its sizes. Throws DisplayError when there is no display or it
    /// gives no OpenGL ES 3.0 context.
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
    std::optional<EventPump> pump_;
};
