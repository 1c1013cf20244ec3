#pragma once
// The buttons and axes of a gamepad, by name ("A", "Start", "DPadLeft", "LeftX"), laid out as the usual
// two-stick pad; the host maps its device onto them.

#include <optional>
#include <string_view>

enum class PadButton : unsigned char {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

/// Stick axes run from -1 to 1 with up and right positive; triggers from 0 (released) to 1.
enum class PadAxis : unsigned char { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

std::string_view PadButtonName(PadButton button);
std::string_view PadAxisName(PadAxis axis);

/// The button or axis of a name, ignoring case; nullopt for an unknown name.
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::optional<PadAxis> PadAxisFromName(std::string_view name);
