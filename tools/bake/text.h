#pragma once
// Plain text handling for sources read by hand and for the reports of external tools.

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// The blanks between words: spaces, tabs and line ends.
inline constexpr std::string_view kBlanks = " \t\r\n";

/// The lines of `text` without their ends ("\n" or "\r\n"); a last line without an end counts, an empty text has none.
std::vector<std::string_view> Lines(std::string_view text);

/// `text` without blanks at either end.
std::string_view Trimmed(std::string_view text);

/// The words of `text`, split at blanks.
std::vector<std::string> Words(std::string_view text);

}  // namespace Bake
