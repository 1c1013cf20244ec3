/*
 * Formats any value that fmt can print into one of three fixed colour wrappers, returning a new
 * string for rich-text display.
 */
#pragma once
// The interface's rich-text colour markup: a value's text wrapped in a colour tag.

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Colors {

inline constexpr std::string_view RICH_TEXT_GOLD_FORMAT = "<color='#ffea00'>{0}</color>";
inline constexpr std::string_view RICH_TEXT_BLUE_FORMAT = "<color='#66bbff'>{0}</color>";
inline constexpr std::string_view RICH_TEXT_GREEN_FORMAT = "<color='#44ee44'>{0}</color>";

template <class V>
std::string RichTextGold(const V& value) {
    // The value is an argument, not part of the format, so braces in it are printed as they stand.
    return fmt::format(fmt::runtime(RICH_TEXT_GOLD_FORMAT), value);
}
template <class V>
std::string RichTextBlue(const V& value) {
    return fmt::format(fmt::runtime(RICH_TEXT_BLUE_FORMAT), value);
}
template <class V>
std::string RichTextGreen(const V& value) {
    return fmt::format(fmt::runtime(RICH_TEXT_GREEN_FORMAT), value);
}

}  // namespace Colors
