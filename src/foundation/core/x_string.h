#pragma once
// Text conveniences for the on-screen log, whose lines are separated by the two characters "/n" (a slash and the
// letter n, not a line break).

#include <string>
#include <string_view>

namespace XString {

inline constexpr std::string_view SEPARATOR = "/n";

/// The parts between separators in reverse order, empty parts dropped, joined by the separator.
std::string ReverseLines(std::string_view text);

}  // namespace XString
