/*
 * Checks how SDL's codes turn into the input enums. Keys are taken to SDL's codes and back, then
 * tried with pairs where key code and scan code disagree, as on foreign layouts. Pad buttons, axes
 * and mouse buttons are checked from SDL's side only.
 */
#include "platform/host/sdl_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SdlCodes, EveryKeyHasDistinctCodesThatMapBackToIt) {
    std::set<SDL_Keycode> keycodes;
    std::set<SDL_Scancode> scancodes;
    // Value 0 is left out: the keys from 1 up to Count are the ones that must have real codes.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        auto key = static_cast<Key>(i);
        SDL_Keycode keycode = SdlCodes::KeycodeOf(key);
        SDL_Scancode scancode = SdlCodes::ScancodeOf(key);
        EXPECT_NE(keycode, SDLK_UNKNOWN) << KeyName(key);
        EXPECT_NE(scancode, SDL_SCANCODE_UNKNOWN) << KeyName(key);
        // The second member of insert's result is false when the code is already in the set. Two
        // keys sharing a code would leave the way back ambiguous.
        EXPECT_TRUE(keycodes.insert(keycode).second) << KeyName(key) << " shares its key code";
        EXPECT_TRUE(scancodes.insert(scancode).second) << KeyName(key) << " shares its scan code";
        EXPECT_EQ(SdlCodes::KeyFromSdl(keycode, scancode), key) << KeyName(key);
        // Either code alone finds the key.
        EXPECT_EQ(SdlCodes::KeyFromSdl(keycode, SDL_SCANCODE_UNKNOWN), key) << KeyName(key);
        EXPECT_EQ(SdlCodes::KeyFromSdl(SDLK_UNKNOWN, scancode), key) << KeyName(key);
        // SDL's own names agree with the US-layout codes in the table.
        EXPECT_EQ(SDL_GetScancodeFromName(SDL_GetScancodeName(scancode)), scancode) << KeyName(key);
    }
}

TEST(SdlCodes, KeysGoByTheirCapWhereTheLayoutHasOursAndByTheirPlaceElsewhere) {
    struct Case {
        const char* what;
        SDL_Keycode keycode;
        SDL_Scancode scancode;
        Key expected;
    };
    // The key code decides when it is one of ours: SDLK_a at the place of Q gives A. Otherwise the
    // scan code does: the ampersand is no key of ours, so SDL_SCANCODE_1 gives Digit1. When
    // neither is known, as with F13, the answer is None.
    const Case cases[] = {
        {"US A", SDLK_a, SDL_SCANCODE_A, Key::A},
        {"French A, where US has Q", SDLK_a, SDL_SCANCODE_Q, Key::A},
        {"German Z, where US has Y", SDLK_z, SDL_SCANCODE_Y, Key::Z},
        {"Russian ф, where US has A", 0x444, SDL_SCANCODE_A, Key::A},
        {"French & on the digit row", SDLK_AMPERSAND, SDL_SCANCODE_1, Key::Digit1},
        {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, Key::Keypad7},
        {"keypad enter is not return", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
        {"a key we have no name for", SDLK_F13, SDL_SCANCODE_F13, Key::None},
        {"unknown", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, Key::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlCodes::KeyFromSdl(c.keycode, c.scancode), c.expected) << c.what;
}

TEST(SdlCodes, GamepadControlsAndMouseButtons) {
    // A set counts a button once even if several of SDL's map to it, so its size reaches Count
    // only when none of ours is left out. SDL buttons without a counterpart give nullopt and are
    // skipped.
    std::set<PadButton> buttons;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (auto button = SdlCodes::PadButtonFromSdl(static_cast<Uint8>(b))) buttons.insert(*button);
    EXPECT_EQ(buttons.size(), static_cast<size_t>(PadButton::Count)) << "every button of ours has one of SDL's";
    EXPECT_EQ(SdlCodes::PadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadButton::DPadLeft);
    EXPECT_EQ(SdlCodes::PadButtonFromSdl(SDL_CONTROLLER_BUTTON_PADDLE1), std::nullopt);

    EXPECT_EQ(SdlCodes::PadAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), PadAxis::RightTrigger);
    // SDL's sticks run from -32768 to 32767. Dividing by 32767 would take the low end just past
    // -1, so it has to be held at -1. The Y axes change sign because SDL counts downwards as
    // positive: 16384 becomes about -0.5.
    EXPECT_FLOAT_EQ(SdlCodes::PadAxisValue(PadAxis::LeftX, 32767), 1);
    EXPECT_FLOAT_EQ(SdlCodes::PadAxisValue(PadAxis::LeftX, -32768), -1);
    EXPECT_FLOAT_EQ(SdlCodes::PadAxisValue(PadAxis::LeftY, -32768), 1) << "pushed away is up";
    EXPECT_FLOAT_EQ(SdlCodes::PadAxisValue(PadAxis::RightY, 16384), -16384 / 32767.0f);
    EXPECT_FLOAT_EQ(SdlCodes::PadAxisValue(PadAxis::LeftTrigger, 32767), 1);
    EXPECT_FLOAT_EQ(SdlCodes::PadAxisValue(PadAxis::LeftTrigger, 0), 0);

    // SDL numbers left, middle, right as 1, 2, 3, while here right is 1 and middle is 2, so
    // subtracting one would swap the two.
    EXPECT_EQ(SdlCodes::MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(SdlCodes::MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(SdlCodes::MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(SdlCodes::MouseButtonFromSdl(SDL_BUTTON_X1), std::nullopt);
}

}  // namespace
