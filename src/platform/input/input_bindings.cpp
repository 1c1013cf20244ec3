// The named buttons and axes of Input and the table that binds them to keys and gamepad controls. The gameplay
// buttons are bound to the gamepad alone: the keyboard has its own controller, and a key here would act twice.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input.h"

namespace {

struct ButtonBinding {
    std::string_view name;
    std::vector<Key> keys;
    std::vector<PadButton> pads;
};

struct AxisBinding {
    std::string_view name;
    std::vector<Key> negativeKeys, positiveKeys;
    PadButton negativePad, positivePad;
    PadAxis stick;
};

const std::vector<ButtonBinding> buttons = {
    {"Fire1", {}, {PadButton::A}},
    {"Fire2", {}, {PadButton::B}},
    {"JumpLeft", {}, {PadButton::LeftShoulder, PadButton::DPadLeft}},
    {"JumpRight", {}, {PadButton::RightShoulder, PadButton::DPadRight}},
};

const std::vector<AxisBinding> axes = {
    {"Horizontal",
     {Key::Left, Key::A},
     {Key::Right, Key::D},
     PadButton::DPadLeft,
     PadButton::DPadRight,
     PadAxis::LeftX},
    {"Vertical", {Key::Down, Key::S}, {Key::Up, Key::W}, PadButton::DPadDown, PadButton::DPadUp, PadAxis::LeftY},
};

/// Stick readings nearer the centre than this count as 0; the rest is stretched to fill 0..1 again.
constexpr float stickDeadZone = 0.19f;

template <class Binding>
const Binding* Lookup(const std::vector<Binding>& table, std::string_view name, const char* what) {
    for (const Binding& binding : table)
        if (binding.name == name) return &binding;
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(name)) {
        reported.emplace(name);
        Log::Error("no input {} is named \"{}\"", what, name);
    }
    return nullptr;
}

template <class KeyTest, class PadTest>
bool AnyOf(std::string_view name, KeyTest keyTest, PadTest padTest) {
    const ButtonBinding* binding = Lookup(buttons, name, "button");
    if (!binding) return false;
    return std::any_of(binding->keys.begin(), binding->keys.end(), keyTest) ||
           std::any_of(binding->pads.begin(), binding->pads.end(), padTest);
}

float Direction(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

}  // namespace

namespace Input {

bool GetButton(std::string_view name) { return AnyOf(name, GetKey, GetPadButton); }
bool GetButtonDown(std::string_view name) { return AnyOf(name, GetKeyDown, GetPadButtonDown); }
bool GetButtonUp(std::string_view name) { return AnyOf(name, GetKeyUp, GetPadButtonUp); }

/// The strongest of the keys, the direction pad and the stick.
float GetAxis(std::string_view name) {
    const AxisBinding* axis = Lookup(axes, name, "axis");
    if (!axis) return 0;
    auto anyHeld = [](const std::vector<Key>& keys) { return std::any_of(keys.begin(), keys.end(), GetKey); };
    float keys = Direction(anyHeld(axis->negativeKeys), anyHeld(axis->positiveKeys));
    float pad = Direction(GetPadButton(axis->negativePad), GetPadButton(axis->positivePad));
    float stick = GetPadAxis(axis->stick);
    stick = std::abs(stick) < stickDeadZone
                ? 0.0f
                : std::copysign((std::min(std::abs(stick), 1.0f) - stickDeadZone) / (1 - stickDeadZone), stick);
    float strongest = keys;
    for (float value : {pad, stick})
        if (std::abs(value) > std::abs(strongest)) strongest = value;
    return strongest;
}

}  // namespace Input
