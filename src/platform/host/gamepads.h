#pragma once
// The gamepads that are plugged in: opened as they arrive (those plugged in at the start arrive first) and closed as
// they go. Their buttons and axes feed Input as one pad: a button is held while any pad holds it, and a pad that goes
// lets go of what it held.

#include <SDL.h>

#include <array>
#include <bitset>
#include <map>
#include <memory>

#include "platform/input/gamepad.h"

class Gamepads {
public:
    /// Starts SDL's gamepad support; without it (logged as a warning) no pad arrives.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Takes a gamepad event (arrival, departure, button, axis) and returns true; false for any other event.
    bool Handle(const SDL_Event& event);
    /// Lets go of every held button and centres every axis, as when the window loses focus.
    void ReleaseAll();
    /// How many pads are open.
    int count() const { return static_cast<int>(pads_.size()); }

private:
    static constexpr size_t kButtons = static_cast<size_t>(PadButton::Count);
    static constexpr size_t kAxes = static_cast<size_t>(PadAxis::Count);

    struct Close {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };
    struct Pad {
        std::unique_ptr<SDL_GameController, Close> controller;
        std::bitset<kButtons> held;
        std::array<float, kAxes> axes{};
    };

    void Open(int deviceIndex);
    void Remove(SDL_JoystickID id);
    void SetButton(Pad& pad, PadButton button, bool down);
    void SetAxis(Pad& pad, PadAxis axis, float value);
    void Clear(Pad& pad);

    std::map<SDL_JoystickID, Pad> pads_;
    std::array<int, kButtons> holders_{};  // by button, how many pads hold it
    bool started_ = false;
};
