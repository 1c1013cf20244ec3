/*
 * Gives keys their names, finds a key by its name, and tells which keys type characters. The names
 * sit in one table, built at compile time and indexed by the key's value. Both the table's
 * construction and TypesCharacter count on the order of the Key enum, so moving or inserting a key
 * there can change results here without a compile error.
 */
#include "platform/input/key.h"

#include <utility>

#include "platform/input/name_table.h"

namespace {

constexpr auto keys = [] {
    NameTable<Key, static_cast<size_t>(Key::Count)> table;
    auto set = [&](Key key, std::string_view name) { table.names[static_cast<size_t>(key)] = name; };
    constexpr std::string_view letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                            "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Names are set by offset from Key::A, so A to Z must stay adjacent in the enum: i = 9 gives 1
    // + 9 = 10, which is Key::J. The digits, function keys and keypad digits below work alike.
    for (int i = 0; i < 26; ++i) set(static_cast<Key>(static_cast<int>(Key::A) + i), letters[i]);
    constexpr std::string_view digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // A digit's name is the bare figure: Key::Digit5 is "5".
    for (int i = 0; i < 10; ++i) set(static_cast<Key>(static_cast<int>(Key::Digit0) + i), digits[i]);
    constexpr std::string_view functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 12; ++i) set(static_cast<Key>(static_cast<int>(Key::F1) + i), functions[i]);
    constexpr std::string_view keypad[] = {"Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
                                           "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9"};
    for (int i = 0; i < 10; ++i) set(static_cast<Key>(static_cast<int>(Key::Keypad0) + i), keypad[i]);
    // The keys outside those runs; one added to the enum needs an entry here to get a name.
    constexpr std::pair<Key, std::string_view> others[] = {
        {Key::None, "None"},
        {Key::Space, "Space"},
        {Key::Return, "Return"},
        {Key::Escape, "Escape"},
        {Key::Tab, "Tab"},
        {Key::Backspace, "Backspace"},
        {Key::Delete, "Delete"},
        {Key::Insert, "Insert"},
        {Key::Home, "Home"},
        {Key::End, "End"},
        {Key::PageUp, "PageUp"},
        {Key::PageDown, "PageDown"},
        {Key::Left, "Left"},
        {Key::Right, "Right"},
        {Key::Up, "Up"},
        {Key::Down, "Down"},
        {Key::LeftShift, "LeftShift"},
        {Key::RightShift, "RightShift"},
        {Key::LeftControl, "LeftControl"},
        {Key::RightControl, "RightControl"},
        {Key::LeftAlt, "LeftAlt"},
        {Key::RightAlt, "RightAlt"},
        {Key::LeftMeta, "LeftMeta"},
        {Key::RightMeta, "RightMeta"},
        {Key::CapsLock, "CapsLock"},
        {Key::Minus, "Minus"},
        {Key::Equals, "Equals"},
        {Key::LeftBracket, "LeftBracket"},
        {Key::RightBracket, "RightBracket"},
        {Key::Backslash, "Backslash"},
        {Key::Semicolon, "Semicolon"},
        {Key::Quote, "Quote"},
        {Key::BackQuote, "BackQuote"},
        {Key::Comma, "Comma"},
        {Key::Period, "Period"},
        {Key::Slash, "Slash"},
        {Key::KeypadPeriod, "KeypadPeriod"},
        {Key::KeypadDivide, "KeypadDivide"},
        {Key::KeypadMultiply, "KeypadMultiply"},
        {Key::KeypadMinus, "KeypadMinus"},
        {Key::KeypadPlus, "KeypadPlus"},
        {Key::KeypadEnter, "KeypadEnter"},
    };
    for (auto [key, name] : others) set(key, name);
    return table;
}();

}  // namespace

std::string_view KeyName(Key key) { return keys.Name(key); }

std::optional<Key> KeyFromName(std::string_view name) {
    // The aliases are tested apart because the table holds one name per key; KeyName still answers
    // "Return" and "Escape".
    if (keys.SameIgnoringCase(name, "Enter")) return Key::Return;
    if (keys.SameIgnoringCase(name, "Esc")) return Key::Escape;
    return keys.Find(name);
}

// The ranges rest on the enum's order: letters run straight into digits, and the keypad range
// stops just short of KeypadEnter. Space stands among keys such as Return and Tab, so it is tested
// by itself.
bool TypesCharacter(Key key) {
    auto within = [key](Key first, Key last) { return key >= first && key <= last; };
    return within(Key::A, Key::Digit9) || key == Key::Space || within(Key::Minus, Key::Slash) ||
           within(Key::Keypad0, Key::KeypadPlus);
}
