#pragma once
// The playable character kinds. The values are stored in saves and index the roster, which lists the characters in
// this order.

#include <span>
#include <string_view>
#include <utility>

#include "platform/scene/codec.h"

enum class Character {
    Ninja = 0,
    Archer = 1,
    Warlock = 2,
    Amazon = 3,
    Wizard = 4,
    Monk = 5,
    Sumo = 6,
    Werewolf = 7,
    Panda = 8
};

/// The number of kinds; every value from 0 below it is a kind.
inline constexpr int kCharacterCount = 9;

inline constexpr bool IsCharacter(int value) { return value >= 0 && value < kCharacterCount; }

template <>
struct EnumNames<Character> {
    static constexpr std::pair<std::string_view, Character> list[] = {
        {"Ninja", Character::Ninja},   {"Archer", Character::Archer},     {"Warlock", Character::Warlock},
        {"Amazon", Character::Amazon}, {"Wizard", Character::Wizard},     {"Monk", Character::Monk},
        {"Sumo", Character::Sumo},     {"Werewolf", Character::Werewolf}, {"Panda", Character::Panda}};
    static constexpr std::span<const std::pair<std::string_view, Character>> values{list};
};

/// The kind's name as content and resource folders spell it ("Ninja").
inline std::string_view NameOf(Character character) {
    for (const auto& [name, value] : EnumNames<Character>::values)
        if (value == character) return name;
    return "Ninja";
}
