#pragma once
// The input of one frame: keys, mouse, touches, gamepad, typed text and the screen they refer to. A feeder (the
// host's event pump, the drive tool) queues events as they come; BeginFrame applies them in order at the start of a
// frame, and the game reads the result until the next BeginFrame. A press and a release that arrive between two
// frames are both seen: the key is down and up in that frame, and held in it, but not after it.
//
// Positions are pixels with the origin at the bottom left of the screen, as the game's screen space; FromTopLeft
// turns a device's top-left pixels into them. Main thread only.

#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/input/gamepad.h"
#include "platform/input/key.h"
#include "platform/input/touches.h"

namespace Input {

// Reading, for the game.

/// Held in this frame (pressed in it counts, even when released again before it began); down and up: pressed or
/// released in this frame.
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// Whether a key, mouse button or gamepad button went down in this frame.
bool AnyKeyDown();
bool AnyKey();

/// Buttons: 0 left, 1 right, 2 middle; others read false.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 MousePosition();
/// The wheel's turn in this frame: y up (away from the user) positive, x right positive.
Vec2 MouseWheel();

/// This frame's touches, by finger id.
std::span<const Touch> Touches();

bool GetPadButton(PadButton button);
bool GetPadButtonDown(PadButton button);
bool GetPadButtonUp(PadButton button);
float GetPadAxis(PadAxis axis);

/// Named buttons ("Fire1", "Fire2", "JumpLeft", "JumpRight") and axes ("Horizontal", "Vertical", -1..1 with right
/// and up positive), bound to keys and gamepad controls by a fixed table. An unknown name logs an error the first
/// time and reads false or 0.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
float GetAxis(std::string_view name);

/// The text typed in this frame, UTF-8.
std::string_view TextThisFrame();

int ScreenWidth();
int ScreenHeight();
/// Dots per inch; 0 when the device cannot tell.
float ScreenDpi();

// Feeding, for the host and the drive tool.

/// Applies the queued events in order to make this frame's state.
void BeginFrame();

/// A key's press (true) or release. A press of a key already held (a repeat) changes nothing.
void QueueKey(Key key, bool down);
void QueueMouseButton(int button, bool down);
void QueueMouseMove(Vec2 position);
void QueueMouseWheel(Vec2 delta);
void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
void QueuePadButton(PadButton button, bool down);
/// Sticks in -1..1 with right and up positive, triggers in 0..1.
void QueuePadAxis(PadAxis axis, float value);
void QueueText(std::string_view utf8);

/// Takes effect at once.
void SetScreen(int width, int height, float dpi);

/// Asks `claimed` before every key reading: while it answers true (a text field has the keyboard), the keys that
/// type characters read as neither held, pressed nor released, in named buttons and axes too. The typed text and
/// the other keys read as usual. Null claims nothing.
void SetCharacterKeysClaim(bool (*claimed)());

/// Asks `held` before every reading of keys, mouse buttons, touches and gamepad: while it answers true (a pop-up that
/// takes all input is up), they read as nothing, in named buttons and axes too, except while a HoldLift lives. Null
/// holds nothing.
void SetModalHold(bool (*held)());
/// While one lives, the modal hold is lifted: the pop-up that holds the input, and the event system that brings it
/// the pointers, read the input as it is.
struct HoldLift {
    HoldLift();
    ~HoldLift();
    HoldLift(const HoldLift&) = delete;
    HoldLift& operator=(const HoldLift&) = delete;
};

/// Forgets all events and state, as after a loss of focus; the screen and the claim stay.
void Reset();

/// A position in pixels from the top left of the screen, as devices give it, in the game's screen space.
Vec2 FromTopLeft(Vec2 pixels);

}  // namespace Input
