/*
 * Translates gamepad buttons and axes into names and back through two constant tables, which the
 * four functions at the end only query.
 */
#include "platform/input/gamepad.h"

#include "platform/input/name_table.h"

namespace {

// Listed in PadButton's order, since position decides the pairing: PadButton::Back has the value 4
// and takes the fifth name, "Back".
constexpr NameTable<PadButton, static_cast<size_t>(PadButton::Count)> buttons = {
    {"A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder", "DPadUp",
     "DPadDown", "DPadLeft", "DPadRight"}};

constexpr NameTable<PadAxis, static_cast<size_t>(PadAxis::Count)> axes = {
    {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"}};

}  // namespace

std::string_view PadButtonName(PadButton button) { return buttons.Name(button); }
std::string_view PadAxisName(PadAxis axis) { return axes.Name(axis); }
std::optional<PadButton> PadButtonFromName(std::string_view name) { return buttons.Find(name); }
std::optional<PadAxis> PadAxisFromName(std::string_view name) { return axes.Find(name); }
