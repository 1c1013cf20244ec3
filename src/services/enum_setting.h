#pragma once
// A setting that names a value of one of the game's enumerations, by its name.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/scene/codec.h"
#include "platform/storage/settings.h"

template <class E>
std::optional<E> EnumByName(std::string_view name) {
    for (const auto& [known, value] : EnumNames<E>::values)
        if (known == name) return value;
    return std::nullopt;
}

/// The value that the setting names; `fallback` when it is missing or empty, and, logged, when it names none.
template <class E>
E EnumSetting(std::string_view key, E fallback) {
    const std::string name = Settings::GetString(key);
    if (name.empty()) return fallback;
    if (auto value = EnumByName<E>(name)) return *value;
    Log::Error("[Settings] {} names no known value: \"{}\"", key, name);
    return fallback;
}
