#pragma once
// A table of the names of an enumeration's values, indexed by value, looked up both ways; lookups ignore case.

#include <array>
#include <optional>
#include <string_view>

template <class E, size_t N>
struct NameTable {
    std::array<std::string_view, N> names{};

    constexpr std::string_view Name(E value) const {
        auto index = static_cast<size_t>(value);
        return index < N ? names[index] : std::string_view();
    }

    constexpr std::optional<E> Find(std::string_view name) const {
        for (size_t i = 0; i < N; ++i)
            if (SameIgnoringCase(names[i], name)) return static_cast<E>(i);
        return std::nullopt;
    }

    static constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        for (size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    }
};
