#pragma once
// Hops and item uses from the keyboard and from a gamepad. Keys: F hops forward-left, J forward-right, the weapon
// key (Space) throws and the special key (R) uses the special. Gamepad: "JumpLeft" and "JumpRight" hop, "Fire2"
// uses the weapon and "Fire1" the special. Only the first input that went down in a frame counts, item uses first.

#include <string>

#include "platform/input/key.h"
#include "run/input/player_controller.h"

class PlayerControllerKeys : public PlayerController {
public:
    static void Describe(Type<PlayerControllerKeys>& type);

    Key weaponKey = Key::Space;
    Key specialKey = Key::R;

    /// Content names keys by their names ("Space", "R").
    std::string weaponKeyName() const;
    void SetWeaponKeyName(std::string name);
    std::string specialKeyName() const;
    void SetSpecialKeyName(std::string name);

    void Frame() override;
};

class PlayerControllerGamepad : public PlayerController {
public:
    static void Describe(Type<PlayerControllerGamepad>& type);

    void Frame() override;
};
