/*
 * Turns SDL's controller events into the state of one merged pad. Handle finds the pad that an
 * event names by its instance id; SetButton and SetAxis record the new state in that pad before
 * queueing it to Input, and holders_ counts across the pads. Clear plays the recorded state back
 * as releases, so a pad that leaves and a call of ReleaseAll go through the same counting as real
 * events.
 */
#include "platform/host/gamepads.h"

#include "platform/core/log.h"
#include "platform/host/sdl_codes.h"
#include "platform/input/input.h"

Gamepads::Gamepads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Warning("gamepads are not available: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // The controllers must close while the subsystem still runs; left to member destruction, they
    // would close after SDL_QuitSubSystem.
    pads_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index; in the other events handled it is the instance id,
            // the key of pads_.
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto pad = pads_.find(event.cbutton.which);
            std::optional<PadButton> button = SdlCodes::PadButtonFromSdl(event.cbutton.button);
            if (pad != pads_.end() && button) SetButton(pad->second, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto pad = pads_.find(event.caxis.which);
            std::optional<PadAxis> axis = SdlCodes::PadAxisFromSdl(event.caxis.axis);
            if (pad != pads_.end() && axis)
                SetAxis(pad->second, *axis, SdlCodes::PadAxisValue(*axis, event.caxis.value));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default:
            return false;
    }
}

void Gamepads::ReleaseAll() {
    for (auto& [id, pad] : pads_) Clear(pad);
}

void Gamepads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("cannot open the gamepad at device {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {
        // Opening a pad that is open already only counts up SDL's references to it.
        SDL_GameControllerClose(controller);
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Log::Info("Gamepad connected: {}", name ? name : "unnamed");
    pads_[id].controller.reset(controller);
}

void Gamepads::Remove(SDL_JoystickID id) {
    auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    // Must come before the erase: otherwise holders_ would keep counting the lost pad, and its
    // held buttons would never be released.
    Clear(pad->second);
    const char* name = SDL_GameControllerName(pad->second.controller.get());
    Log::Info("Gamepad disconnected: {}", name ? name : "unnamed");
    pads_.erase(pad);
}

void Gamepads::SetButton(Pad& pad, PadButton button, bool down) {
    auto i = static_cast<size_t>(button);
    // A repeated state must not be counted twice in holders_.
    if (pad.held[i] == down) return;
    pad.held[i] = down;
    // With two pads pressing one button the count goes 1, 2 and queues a press at 1; letting go
    // gives 1, 0 and queues the release at 0.
    holders_[i] += down ? 1 : -1;
    // Input sees the first pad to press and the last to let go.
    if (holders_[i] == (down ? 1 : 0)) Input::QueuePadButton(button, down);
}

void Gamepads::SetAxis(Pad& pad, PadAxis axis, float value) {
    pad.axes[static_cast<size_t>(axis)] = value;
    // Axes have no count across pads: the latest value from whichever pad moved goes to Input.
    Input::QueuePadAxis(axis, value);
}

void Gamepads::Clear(Pad& pad) {
    for (size_t i = 0; i < kButtons; ++i)
        if (pad.held[i]) SetButton(pad, static_cast<PadButton>(i), false);
    for (size_t i = 0; i < kAxes; ++i)
        if (pad.axes[i] != 0) SetAxis(pad, static_cast<PadAxis>(i), 0);
}
