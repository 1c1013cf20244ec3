/*
 * Splits text at the separator and joins the parts again from last to first, so "a/n/nb" becomes
 * "b/na".
 */
#include "foundation/core/x_string.h"

#include <vector>

namespace XString {

std::string ReverseLines(std::string_view text) {
    // The parts are views into the argument, which must stay alive until they have been joined.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(SEPARATOR, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        // After the last part this lands beyond the text's size, which ends the loop.
        start = end + SEPARATOR.size();
    }
    std::string result;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!result.empty()) result += SEPARATOR;
        result += *it;
    }
    return result;
}

}  // namespace XString
