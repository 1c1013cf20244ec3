#pragma once
// Our names for SDL's codes: keys, mouse buttons, gamepad buttons and axes. A key is found by what its cap shows in
// the user's layout (its key code) where that is one of our keys, else by where it sits (its scan code), so that "J"
// is the key marked J, and a key of a layout without Latin letters still counts as the key in its place.

#include <SDL.h>

#include <optional>

#include "platform/input/gamepad.h"
#include "platform/input/key.h"

namespace SdlCodes {

/// Key::None for a key that we have no name for.
Key KeyFromSdl(SDL_Keycode keycode, SDL_Scancode scancode);
/// The key code and scan code of a key in the US layout; SDLK_UNKNOWN and SDL_SCANCODE_UNKNOWN for Key::None.
SDL_Keycode KeycodeOf(Key key);
SDL_Scancode ScancodeOf(Key key);

/// 0 left, 1 right, 2 middle, as Input numbers them; nullopt for other buttons.
std::optional<int> MouseButtonFromSdl(Uint8 button);

std::optional<PadButton> PadButtonFromSdl(Uint8 button);
std::optional<PadAxis> PadAxisFromSdl(Uint8 axis);
/// An axis reading in Input's terms: sticks -1..1 with right and up positive (SDL has down positive), triggers 0..1.
float PadAxisValue(PadAxis axis, Sint16 value);

}  // namespace SdlCodes
