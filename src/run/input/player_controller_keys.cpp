/*
 * Polls the input every frame and turns the first key or button found going down into one queued
 * hop or one immediate item use through the base controller. The weapon and special keys can be
 * set by name from content, while the hop keys are fixed in the code.
 */
#include "run/input/player_controller_keys.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace {
void ReadKey(Key& key, const std::string& name, const char* field) {
    // An unknown name is logged and leaves the key as it was, so the earlier binding stays in
    // force.
    if (std::optional<Key> named = KeyFromName(name))
        key = *named;
    else
        Log::Error("PlayerControllerKeys.{}: no key is named \"{}\"", field, name);
}
}  // namespace

void PlayerControllerKeys::Describe(Type<PlayerControllerKeys>& type) {
    type.Base<PlayerController>()
        .Property<std::string>("weaponKey", &PlayerControllerKeys::weaponKeyName,
                               &PlayerControllerKeys::SetWeaponKeyName)
        .Property<std::string>("specialKey", &PlayerControllerKeys::specialKeyName,
                               &PlayerControllerKeys::SetSpecialKeyName);
}

std::string PlayerControllerKeys::weaponKeyName() const { return std::string(KeyName(weaponKey)); }

void PlayerControllerKeys::SetWeaponKeyName(std::string name) { ReadKey(weaponKey, name, "weaponKey"); }

std::string PlayerControllerKeys::specialKeyName() const { return std::string(KeyName(specialKey)); }

void PlayerControllerKeys::SetSpecialKeyName(std::string name) { ReadKey(specialKey, name, "specialKey"); }

void PlayerControllerKeys::Frame() {
    // With the weapon key and F going down in the same frame, only UseWeapon runs and the hop is
    // lost, even if the weapon can't be used just then.
    if (Input::GetKeyDown(weaponKey))
        UseWeapon();
    else if (Input::GetKeyDown(specialKey))
        UseSpecial();
    else if (Input::GetKeyDown(Key::F))
        Move(LEFT_HOP);
    else if (Input::GetKeyDown(Key::J))
        Move(RIGHT_HOP);
}

void PlayerControllerGamepad::Describe(Type<PlayerControllerGamepad>& type) { type.Base<PlayerController>(); }

void PlayerControllerGamepad::Frame() {
    // The special is tested first here, the reverse of the keyboard's order.
    if (Input::GetButtonDown("Fire1"))
        UseSpecial();
    else if (Input::GetButtonDown("Fire2"))
        UseWeapon();
    else if (Input::GetButtonDown("JumpLeft"))
        Move(LEFT_HOP);
    else if (Input::GetButtonDown("JumpRight"))
        Move(RIGHT_HOP);
}
