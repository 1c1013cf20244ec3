#pragma once
// Splitting text into lines, for sources read line by line and for the reports of external tools.

#include <string_view>
#include <vector>

namespace Bake {

/// The lines of `text` without their ends ("\n" or "\r\n"); a last line without an end counts, an empty text has none.
std::vector<std::string_view> Lines(std::string_view text);

}  // namespace Bake
