#pragma once
// The keys of a keyboard, by name: content and scripts name keys ("F", "Space", "Escape", "Left"), the host maps the
// device's keys onto them.

#include <optional>
#include <string_view>

// One row per group of keys.
// clang-format off
enum class Key : unsigned char {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftMeta, RightMeta, CapsLock,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Count
};
// clang-format on

/// The key's name: "A", "0", "F1", "Space", "Return", "Left", "LeftShift", "Keypad0" ...; "None" for Key::None.
std::string_view KeyName(Key key);

/// Whether the key types a character: a letter, a digit, Space, a punctuation mark, or the keypad's digits and signs.
bool TypesCharacter(Key key);

/// The key of a name, ignoring case; "Enter" and "Esc" also name Return and Escape. Nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
