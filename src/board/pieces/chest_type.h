#pragma once
// The tiers of the board's chests; saves store them as their values.

#include <span>
#include <string_view>
#include <utility>

#include "platform/scene/codec.h"

enum class ChestType { Brown = 0, Vorn = 1 };

template <>
struct EnumNames<ChestType> {
    static constexpr std::pair<std::string_view, ChestType> list[] = {{"Brown", ChestType::Brown},
                                                                      {"Vorn", ChestType::Vorn}};
    static constexpr std::span<const std::pair<std::string_view, ChestType>> values{list};
};
