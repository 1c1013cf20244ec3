#pragma once
// Composite formatting of the game's texts: "{0} of {1}", "{0,-8}", "{2:0.0}", "{0:N0}". A placeholder is
// {index[,alignment][:format]}; "{{" and "}}" stand for braces. Numbers print in the invariant culture ('.' before the
// fraction, ',' between groups of three) and round halves away from zero, as the value prints at full precision.
//
// Number formats: N0..N9 (grouped), F0..F9 (fixed), D0..D9 (integers, at least that many digits), P0..P9 (times 100,
// "50.00 %"); a letter alone takes 2 decimals (D none). Any other format is a custom pattern: 0 (digit or zero),
// # (digit if any), . (the decimal point), , (groups when between digits; each one just before the point divides by
// 1000), % (times 100), 'quoted' and \escaped literals, and up to three sections "positive;negative;zero". A number
// that rounds to zero prints without a minus sign. A format given for a text is ignored.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace detail {
// Integers print as numbers; a char prints as itself and a bool not at all.
template <class T>
concept SignedNumber = std::signed_integral<T> && !std::same_as<T, char>;
template <class T>
concept UnsignedNumber = std::unsigned_integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
}  // namespace detail

/// One argument of a composite format: a 64-bit integer, a float, a double or a text (held by copy).
class FormatArg {
public:
    template <detail::SignedNumber T>
    FormatArg(T v) : value(static_cast<std::int64_t>(v)) {}
    template <detail::UnsignedNumber T>
    FormatArg(T v) : value(static_cast<std::uint64_t>(v)) {}
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(char c) : value(std::string(1, c)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(bool) = delete;

    std::variant<std::int64_t, std::uint64_t, float, double, std::string> value;
};

namespace Format {

/// Fills the placeholders of `pattern` with `args`. Throws std::invalid_argument naming the pattern when it is
/// malformed, a placeholder's index has no argument, or a number format does not suit its argument.
std::string Composite(std::string_view pattern, std::span<const FormatArg> args);

template <class T>
concept Argument = std::constructible_from<FormatArg, const T&>;

template <Argument... A>
std::string Composite(std::string_view pattern, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return Composite(pattern, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return Composite(pattern, std::span<const FormatArg>(list));
    }
}

/// One value in one format ("" for the plain form), as a placeholder would print it. Throws std::invalid_argument
/// naming the format when it is malformed or does not suit the value.
std::string Value(const FormatArg& arg, std::string_view format = {});

}  // namespace Format
