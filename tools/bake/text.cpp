/*
 * Splits and trims text by searching for line ends and for the characters of kBlanks. Lines and
 * Trimmed return views into the caller's text, which must outlive them, while Words returns
 * strings of its own.
 */
#include "bake/text.h"

namespace Bake {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // Stepping over the line end keeps empty lines ("a\n\nb" gives three) but adds none after
        // a final line end.
        start = end + 1;
    }
    return lines;
}

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks only has no last character to measure to, so it leaves here.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; (at = text.find_first_not_of(kBlanks, at)) != std::string_view::npos;) {
        std::size_t end = text.find_first_of(kBlanks, at);
        words.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end;
    }
    return words;
}

}  // namespace Bake
