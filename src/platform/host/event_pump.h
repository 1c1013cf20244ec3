#pragma once
// Drains SDL's events into the frame: keys, mouse, touches, gamepads and typed text into Input's queue, in the order
// they came, and the window's focus, minimising, size and closing into the world and the frame loop. The loop calls
// Poll at the start of every frame, so that what came in during the wait for the frame counts in it.
//
// Positions reach Input in pixels of the drawable from its bottom left: SDL gives the mouse in points from the top
// left, and touches in fractions of the window.

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/host/finger_ids.h"
#include "platform/host/gamepads.h"
#include "platform/host/window.h"

class AppLoop;

class EventPump {
public:
    /// The loop must have started. `measure` gives the window's sizes now: at once, and again whenever the window
    /// changes size or display. With `logInput`, every key, button and touch that reaches Input is logged as it comes.
    EventPump(AppLoop& loop, std::function<WindowGeometry()> measure, bool logInput = false);

    /// Handles every event that SDL has.
    void Poll();
    /// Handles one event.
    void Handle(const SDL_Event& event);

    const WindowGeometry& geometry() const { return geometry_; }
    Gamepads& gamepads() { return gamepads_; }

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void Remeasure();
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    /// A mouse position in points from the top left, in Input's pixels.
    Vec2 FromPoints(float x, float y) const;

    AppLoop& loop_;
    std::function<WindowGeometry()> measure_;
    bool logInput_;
    WindowGeometry geometry_;
    FingerIds fingers_;
    std::array<Vec2, FingerIds::kCount> fingerPositions_{};
    Gamepads gamepads_;
    std::optional<bool> focused_;
    bool paused_ = false;
};
