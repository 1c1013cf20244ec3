/*
 * Translates between SDL's codes and the input module's own keys, mouse buttons and pad controls.
 * Keys go through keyTable, built at compile time and indexed by Key, so that a key's codes are a
 * direct lookup while the way back from SDL is a search. Pad buttons and axes use short lists of
 * pairs searched by FindSecond. A code without a counterpart comes back as Key::None or an empty
 * optional, and the functions keep no state.
 */
#include "platform/host/sdl_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The keycode follows the user's keyboard layout, the scancode the key's physical place.
struct KeyCodes {
    SDL_Keycode keycode = SDLK_UNKNOWN;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
};

constexpr size_t keyCount = static_cast<size_t>(Key::Count);

/// By Key, the codes of the US layout.
constexpr auto keyTable = [] {
    // The table is evaluated as a constant, so an index past its end stops the build instead of
    // writing outside it.
    std::array<KeyCodes, keyCount> table{};
    auto set = [&](Key key, SDL_Keycode keycode, SDL_Scancode scancode) {
        table[static_cast<size_t>(key)] = {keycode, scancode};
    };
    auto offset = [](Key first, int i) { return static_cast<Key>(static_cast<int>(first) + i); };
    auto scan = [](SDL_Scancode first, int i) { return static_cast<SDL_Scancode>(static_cast<int>(first) + i); };
    // Relies on Key and SDL's scancodes both running from A to Z without gaps. SDL's keycodes for
    // letters are the lower-case characters: i = 2 gives 'c' and SDL_SCANCODE_C.
    for (int i = 0; i < 26; ++i) set(offset(Key::A, i), 'a' + i, scan(SDL_SCANCODE_A, i));
    // The digit row and the keypad run 1 to 9, then 0.
    for (int i = 0; i < 10; ++i) {
        // For i = 3 this is SDL_SCANCODE_1 + 2, which is SDL_SCANCODE_3; zero comes after 9 in
        // SDL's order and needs its own case.
        SDL_Scancode row = i == 0 ? SDL_SCANCODE_0 : scan(SDL_SCANCODE_1, i - 1);
        SDL_Scancode pad = i == 0 ? SDL_SCANCODE_KP_0 : scan(SDL_SCANCODE_KP_1, i - 1);
        set(offset(Key::Digit0, i), '0' + i, row);
        set(offset(Key::Keypad0, i), SDL_SCANCODE_TO_KEYCODE(pad), pad);
    }
    // SDL numbers F1 to F12 in one run. Keys that print no character have their scancode with a
    // marker bit as keycode, which is what the macro builds.
    for (int i = 0; i < 12; ++i) {
        SDL_Scancode f = scan(SDL_SCANCODE_F1, i);
        set(offset(Key::F1, i), SDL_SCANCODE_TO_KEYCODE(f), f);
    }
    struct Row {
        Key key;
        SDL_Keycode keycode;
        SDL_Scancode scancode;
    };
    // These keys follow no common run in both enums, so each is paired by hand. A key added to Key
    // needs a row here, or it keeps the unknown codes and is never found by its real ones.
    constexpr Row others[] = {
        {Key::Space, SDLK_SPACE, SDL_SCANCODE_SPACE},
        {Key::Return, SDLK_RETURN, SDL_SCANCODE_RETURN},
        {Key::Escape, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
        {Key::Tab, SDLK_TAB, SDL_SCANCODE_TAB},
        {Key::Backspace, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE},
        {Key::Delete, SDLK_DELETE, SDL_SCANCODE_DELETE},
        {Key::Insert, SDLK_INSERT, SDL_SCANCODE_INSERT},
        {Key::Home, SDLK_HOME, SDL_SCANCODE_HOME},
        {Key::End, SDLK_END, SDL_SCANCODE_END},
        {Key::PageUp, SDLK_PAGEUP, SDL_SCANCODE_PAGEUP},
        {Key::PageDown, SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN},
        {Key::Left, SDLK_LEFT, SDL_SCANCODE_LEFT},
        {Key::Right, SDLK_RIGHT, SDL_SCANCODE_RIGHT},
        {Key::Up, SDLK_UP, SDL_SCANCODE_UP},
        {Key::Down, SDLK_DOWN, SDL_SCANCODE_DOWN},
        {Key::LeftShift, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT},
        {Key::RightShift, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT},
        {Key::LeftControl, SDLK_LCTRL, SDL_SCANCODE_LCTRL},
        {Key::RightControl, SDLK_RCTRL, SDL_SCANCODE_RCTRL},
        {Key::LeftAlt, SDLK_LALT, SDL_SCANCODE_LALT},
        {Key::RightAlt, SDLK_RALT, SDL_SCANCODE_RALT},
        {Key::LeftMeta, SDLK_LGUI, SDL_SCANCODE_LGUI},
        {Key::RightMeta, SDLK_RGUI, SDL_SCANCODE_RGUI},
        {Key::CapsLock, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK},
        {Key::Minus, SDLK_MINUS, SDL_SCANCODE_MINUS},
        {Key::Equals, SDLK_EQUALS, SDL_SCANCODE_EQUALS},
        {Key::LeftBracket, SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET},
        {Key::RightBracket, SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET},
        {Key::Backslash, SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH},
        {Key::Semicolon, SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON},
        {Key::Quote, SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE},
        {Key::BackQuote, SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE},
        {Key::Comma, SDLK_COMMA, SDL_SCANCODE_COMMA},
        {Key::Period, SDLK_PERIOD, SDL_SCANCODE_PERIOD},
        {Key::Slash, SDLK_SLASH, SDL_SCANCODE_SLASH},
        {Key::KeypadPeriod, SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD},
        {Key::KeypadDivide, SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE},
        {Key::KeypadMultiply, SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY},
        {Key::KeypadMinus, SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS},
        {Key::KeypadPlus, SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS},
        {Key::KeypadEnter, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER},
    };
    for (const Row& row : others) set(row.key, row.keycode, row.scancode);
    return table;
}();

// SDL has further buttons, such as paddles and a touchpad; those not listed here give no PadButton
// and so are ignored by Gamepads.
constexpr std::pair<Uint8, PadButton> padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Guide},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
};

constexpr std::pair<Uint8, PadAxis> padAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

// Returns the partner of the first pair that matches, or nothing. The result type comes from the
// table, so one function serves both buttons and axes.
template <class Table, class T>
auto FindSecond(const Table& table, T first) -> std::optional<decltype(table[0].second)> {
    for (const auto& [from, to] : table)
        if (from == first) return to;
    return std::nullopt;
}

}  // namespace

namespace SdlCodes {

// The keycode goes first, so that a key means the letter printed on it: on a French keyboard the
// key in the US Q position sends 'a' and gives Key::A.
Key KeyFromSdl(SDL_Keycode keycode, SDL_Scancode scancode) {
    // Key::None's row holds the unknown codes, which must not match.
    for (size_t i = 1; i < keyCount; ++i)
        if (keyTable[i].keycode == keycode) return static_cast<Key>(i);
    // Reached only when no keycode matches, as with a Cyrillic layout, where the key's place then
    // decides. It must stay a second pass: in a single loop, a French 'z' in the US W position
    // would stop at Key::W, which comes before Key::Z.
    for (size_t i = 1; i < keyCount; ++i)
        if (keyTable[i].scancode == scancode) return static_cast<Key>(i);
    return Key::None;
}

// Key::Count and anything above it give the unknown code instead of reading past the table. The
// answer is the US layout's keycode, whatever layout the user has.
SDL_Keycode KeycodeOf(Key key) { return key < Key::Count ? keyTable[static_cast<size_t>(key)].keycode : SDLK_UNKNOWN; }

SDL_Scancode ScancodeOf(Key key) {
    return key < Key::Count ? keyTable[static_cast<size_t>(key)].scancode : SDL_SCANCODE_UNKNOWN;
}

// The order differs from SDL's, which numbers left, middle, right as 1, 2, 3: here right is 1 and
// middle is 2, so subtracting one would swap them.
std::optional<int> MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

std::optional<PadButton> PadButtonFromSdl(Uint8 button) { return FindSecond(padButtons, button); }
std::optional<PadAxis> PadAxisFromSdl(Uint8 axis) { return FindSecond(padAxes, axis); }

float PadAxisValue(PadAxis axis, Sint16 value) {
    // The range of Sint16 is lopsided: -32768 / 32767 is slightly below -1, and the clamp brings
    // it back to -1.
    float unit = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    switch (axis) {
        case PadAxis::LeftY:
        case PadAxis::RightY:
            // SDL counts a stick pushed down as positive; the flip makes up positive, so -32767
            // becomes 1.
            return -unit;
        case PadAxis::LeftTrigger:
        case PadAxis::RightTrigger:
            // SDL reports a trigger from 0 at rest to 32767 fully pulled, so the result stays
            // within 0 to 1 and a negative reading counts as rest.
            return std::max(unit, 0.0f);
        default:
            return unit;
    }
}

}  // namespace SdlCodes
